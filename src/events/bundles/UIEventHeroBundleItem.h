// The view of one event bundle: its title, rewards, limit or the time to its reset, and the one way to get it that
// the bundle sells by (a price, free, or a video). The events' bundle shops show a fixed list of them.
#pragma once

#include "data/ids/AdsType.h"
#include "engine/scene/Component.h"

#include <functional>

namespace ostrabay {

class EventBundleController;
class Label;
class UIBaseButton;
class UIButtonAds;
class UIListBaseItem;
class UITimeRemain;

class UIEventHeroBundleItem : public Component {
public:
    using Find = std::function<EventBundleController*()>;

    // `find` gives the bundle afresh at each use, since a new hub replaces every event's controllers.
    void SetData(Find find, AdsType adsType);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<Label> textTitle;
    Ref<UIListBaseItem> rewards;
    Ref<Label> textLimit;
    Ref<UITimeRemain> timeRemain;
    Ref<Label> textProfit;
    Ref<Node> goProfit;
    Ref<UIBaseButton> buttonBuy;
    Ref<Label> textPrice;
    Ref<UIBaseButton> buttonFree;
    Ref<UIButtonAds> buttonAds;
    Find _find;

    FIELDS(UIEventHeroBundleItem, textTitle, rewards, textLimit, timeRemain, textProfit, goProfit, buttonBuy, textPrice,
           buttonFree, buttonAds)
};

} // namespace ostrabay

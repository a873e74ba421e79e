// One offer of an event's bundle shop: its rewards, what is left of its limit, its profit and its price, or once
// sold out the countdown to its renewal. Its taps go to the bundle's controller, found again at each use.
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

class UIEventBundleItem : public Component {
public:
    using Find = std::function<EventBundleController*()>;

    void SetData(Find bundle, AdsType adsType);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<UIListBaseItem> rewards;
    Ref<Label> textLimit;
    Ref<Label> textProfit;
    Ref<Label> textPrice;
    Ref<UITimeRemain> timeRemain;
    Ref<UIBaseButton> buttonBuy;
    Ref<UIBaseButton> buttonFree;
    Ref<UIButtonAds> buttonAds;
    Find _bundle;
    AdsType _adsType = AdsType::None;

    FIELDS(UIEventBundleItem, rewards, textLimit, textProfit, textPrice, timeRemain, buttonBuy, buttonFree, buttonAds)
};

} // namespace ostrabay

// The rolling offers' screen: the season's countdown, the reward track of the rolling points with its claim, and the
// chain from the current offer on, each row with its rewards, its points and the one button of its kind. The rows
// forward every tap to `RollingController`, which refuses an offer that is not the current one.
#pragma once

#include "ui/window/Window.h"

#include <any>
#include <functional>
#include <vector>

namespace ostrabay {

class Image;
class Label;
class RectTransform;
class UIBaseButton;
class UIBaseItem;
class UIListBaseItem;
class UITimeRemain;

// One offer of the chain. Its buttons take the small place beside the points it adds, or the large one when it adds
// none; of its four arrows down to the next offer, the one of its place among the shown rows shows, so that the arrows
// wind down the chain.
class UIRollingItem : public Component {
public:
    void SetData(int index, int order, std::function<void()> onClaimComplete);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<Image> background;
    Ref<UIListBaseItem> rewards;
    Ref<Node> goBonus;
    Ref<Label> textBonus;
    Ref<Node> goLock;
    Ref<UIBaseButton> buttonFree;
    Ref<UIBaseButton> buttonAds;
    Ref<UIBaseButton> buttonBuy;
    Ref<Label> textPrice;
    Ref<RectTransform> buttonGroup;
    Ref<RectTransform> anchorSmall;
    Ref<RectTransform> anchorLarge;
    std::vector<Ref<Node>> arrows;
    int _index = 0;
    int _order = 0;
    std::function<void()> _onClaimComplete;

    FIELDS(UIRollingItem, background, rewards, goBonus, textBonus, goLock, buttonFree, buttonAds, buttonBuy, textPrice,
           buttonGroup, anchorSmall, anchorLarge, arrows)
};

class RollingWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int FlyingIcons = 5;

    void OnRefreshEvent(const std::any&) { Refresh(); }
    // The points an offer added fly to the track's bar.
    void OnClaimBonus(const std::any& bonus);

    Ref<UITimeRemain> timeRemain;
    Ref<Image> process;
    Ref<Label> textProcess;
    Ref<UIBaseItem> processReward;
    Ref<UIBaseButton> buttonClaimProcess;
    std::vector<Ref<UIRollingItem>> items;

    FIELDS(RollingWindow, timeRemain, process, textProcess, processReward, buttonClaimProcess, items)
};

} // namespace ostrabay

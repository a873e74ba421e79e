// The idle chest: how long the player has been away, what that has earned per hour, the pile to claim, and the quick
// claims of seven hours' worth for energy or a video.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"
#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class Image;
class Label;
class UIBaseButton;
class UIListBaseItem;

class IdleRewardWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine TickClock();
    void OnRefreshEvent(const std::any&) { Refresh(); }

    Ref<Image> icon;
    std::vector<Sprite> spritesIcon; // By the chest's size.
    Ref<Label> textTime;
    Ref<Label> textCoin;
    Ref<Label> textGem;
    Ref<UIListBaseItem> rewardItem;
    Ref<Node> item2;
    Ref<Node> item3;
    Ref<UIBaseButton> buttonClaim;
    Ref<UIBaseButton> buttonQuickClaimGem;
    Ref<Label> textButtonQuickClaimGem;
    Ref<UIBaseButton> buttonAds;
    Ref<Label> textRemaining;
    Ref<Label> textRemainingAds;
    std::vector<BaseItem> _items;
    Routine _clock;

    FIELDS(IdleRewardWindow, icon, spritesIcon, textTime, textCoin, textGem, rewardItem, item2, item3, buttonClaim,
           buttonQuickClaimGem, textButtonQuickClaimGem, buttonAds, textRemaining, textRemainingAds)
};

} // namespace ostrabay

// The battle pass window: the season's countdown, the level and its progress, the claim-all and premium buttons, and
// a list of the pass's levels with the free and premium rewards of each. It closes itself when the season's time is
// up; a close so arranged is dropped when the window hides, and it closes this window only.
#pragma once

#include "engine/core/Cancel.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "ui/items/BaseCellList.h"
#include "ui/window/Window.h"

#include <functional>
#include <string>

namespace ostrabay {

class Button;
class GamePassController;
class Image;
class Label;
class UIBaseItem;
class UITimeRemain;
struct BaseItem;

// The pass of the battle pass window; null while there is no hub.
GamePassController* FindBattlePass();

// One reward of a level: the item, locked while its track is not bought, and its claimed mark.
class UIBattlePassReward : public Component {
public:
    void SetData(const BaseItem* data, bool isActive, bool isClaimed);

private:
    Ref<UIBaseItem> reward;
    Ref<Node> goLock;
    Ref<Node> goClaimed;

    FIELDS(UIBattlePassReward, reward, goLock, goClaimed)
};

// One level of the pass: its number and segment, its three rewards and their claims, and the way to buy it. A bought
// level plays in: the current-level marker slides down from the level before, and the buy button from this level to
// the next.
class UIBattlePassItem : public Component {
public:
    void SetData(int level, std::function<void(int)> onClaim);
    // Also stops the cell's moves.
    void Refresh();

    // The marker slides from `start` to `end`; then `onComplete`, and the level's burst shows.
    void ShowFx(std::function<void()> onComplete);
    // The buy button slides in from `startByLevel` to `endByLevel`.
    void ShowFxButton(std::function<void()> onComplete);
    // The last level's buy button leaves upwards from `endByLevel`.
    void ShowFxButtonLast(std::function<void()> onComplete);
    void HideCurrent();
    void HideBuyLevel();
    bool HasBuyLevel() const;
    bool isMoving() const { return _move.isActive() || _moveButton.isActive(); }

protected:
    void OnCreate() override;

private:
    Tween Slide(Node& node, Vec2 from, Vec2 to, std::function<void()> onComplete);

    OptionalRef<Node> goTop;
    Ref<Label> textLevel;
    Ref<Image> process;
    Ref<Node> goBuyLevel;
    Ref<Button> buttonBuyLevvel;
    Ref<Node> goLock;
    Ref<UIBattlePassReward> rewardFree;
    Ref<UIBattlePassReward> rewardPremium1;
    Ref<UIBattlePassReward> rewardPremium2;
    Ref<Button> buttonClaimFree;
    Ref<Button> buttonClaimPremium1;
    Ref<Button> buttonClaimPremium2;
    Ref<Node> goCurrent;
    Ref<Node> goFxComplete;
    Ease ease = Ease::OutCirc;
    float duration = 1;
    // Anchored places of the marker and of the buy button, before and after their moves.
    Vec2 start, end, startByLevel, endByLevel;
    int _level = 0;
    std::function<void(int)> _onClaim;
    Tween _move, _moveButton;

    FIELDS(UIBattlePassItem, goTop, textLevel, process, goBuyLevel, buttonBuyLevvel, goLock, rewardFree, rewardPremium1,
           rewardPremium2, buttonClaimFree, buttonClaimPremium1, buttonClaimPremium2, goCurrent, goFxComplete, ease,
           duration, start, end, startByLevel, endByLevel)
};

// The levels of the pass, always as many cells as the list shows.
class BattlePassCellRow : public BaseCellList {
public:
    static constexpr int Cells = 30;

    void SetData(std::function<void()> onRefresh);
    // A claim on any level claims every claimable reward of every reached level.
    void OnClaim(int level);
    void Redraw();
    // The cell of that level, or null while it is out of view.
    UIBattlePassItem* CellOf(int level) const;

protected:
    void SetDataItem(Node& row, int index) override;

private:
    std::function<void()> _onRefresh;

    FIELDS(BattlePassCellRow)
};

class BattlePassWindow : public Window {
public:
    void Refresh();

    // The pending close, for tests: whether one is waiting.
    bool isClosePending() const { return _closePending; }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ArrangeClose(double seconds);
    Routine CloseAfter(double seconds, CancelToken token);
    void OnPurchaseDone(const std::any&) { Refresh(); }
    // A level bought for gems: its cell plays in, then the window redraws.
    void OnBuyLevel(const std::any&);
    // Everything but the list; false when the season is over.
    bool RefreshHead();

    Ref<UITimeRemain> timeRemain;
    Ref<Label> textLevel;
    Ref<Image> process;
    Ref<Label> textProcess;
    Ref<BattlePassCellRow> scrollRect;
    Ref<Button> buttonClaimAll;
    Ref<Button> buttonPremium1;
    Ref<Button> buttonPremium2;
    Ref<Label> textPrice1;
    Ref<Label> textPrice2;
    Ref<Label> textProfit1;
    Ref<Label> textProfit2;
    std::string profit1;
    std::string profit2;
    CancelSource _ctsClose;
    bool _closePending = false;

    FIELDS(BattlePassWindow, timeRemain, textLevel, process, textProcess, scrollRect, buttonClaimAll, buttonPremium1,
           buttonPremium2, textPrice1, textPrice2, textProfit1, textProfit2, profit1, profit2)
};

} // namespace ostrabay

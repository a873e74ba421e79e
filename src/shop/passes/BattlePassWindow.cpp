/*
 * Draws the battle pass from the pass record and its config, and passes taps on to the pass
 * controller. A claim, a premium purchase or a new showing leads to a full Refresh: the header
 * first, then the cells, which read the record again. A bought level takes a slower path: the
 * header changes at once while the marker and the buy button slide between cells, and the full
 * Refresh waits for the marker to land. Each header refresh also arranges the window's close anew
 * from the season's remaining time.
 */
#include "shop/passes/BattlePassWindow.h"

#include "data/ids/BattlePassType.h"
#include "data/shop/BattlePassConfig.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "foundation/events/EventDispatcher.h"
#include "shop/passes/BattlePassController.h"
#include "shop/passes/GamePassController.h"
#include "shop/purchase/PurchaseService.h"
#include "state/hub/GameController.h"
#include "state/progress/PassProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {
namespace {

// Without a purchase service the label gets the service's own not-found text, so it is still
// filled.
std::string PriceOf(IAPPackageID id) {
    PurchaseService* purchase = Shortcut::Purchase();
    return purchase ? purchase->GetLocalizedPrice(id) : std::string(PurchaseService::notFoundPrice);
}

} // namespace

// Looked up again at each use in this file rather than kept, and null has to be handled by the
// caller.
GamePassController* FindBattlePass() {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->GetBattlePass(BattlePassType::Normal) : nullptr;
}

// -- A level ------------------------------------------------------------------------------------------------------

void UIBattlePassReward::SetData(const BaseItem* data, bool isActive, bool isClaimed) {
    // A reward the level doesn't have hides the whole node, and the return keeps the null from
    // being dereferenced below.
    node().SetActive(data != nullptr);
    if (!data)
        return;
    reward->SetData(*data);
    goLock->SetActive(!isActive);
    goClaimed->SetActive(isClaimed);
}

void UIBattlePassItem::OnCreate() {
    // One handler serves all three buttons, as the claim goes by level and not by track. It reads
    // _level at the tap, so a cell that SetData has moved to another level claims for the new one.
    const auto claim = [this] {
        if (_onClaim)
            _onClaim(_level);
    };
    buttonClaimFree->onClick.Add(this, claim);
    buttonClaimPremium1->onClick.Add(this, claim);
    buttonClaimPremium2->onClick.Add(this, claim);
    buttonBuyLevvel->onClick.Add(this, [this] {
        if (GamePassController* pass = FindBattlePass()) {
            // The callback holds a Ref and tests it, since the pass may call back when the cell is
            // gone.
            const Ref<UIBattlePassItem> self(this);
            pass->BuyLevel([self] {
                if (self)
                    self->Refresh();
            });
        }
    });
}

void UIBattlePassItem::SetData(int level, std::function<void(int)> onClaim) {
    _level = level;
    _onClaim = std::move(onClaim);
    Refresh();
}

void UIBattlePassItem::HideCurrent() {
    goCurrent->SetActive(false);
}

void UIBattlePassItem::HideBuyLevel() {
    goBuyLevel->SetActive(false);
}

bool UIBattlePassItem::HasBuyLevel() const {
    const GamePassController* pass = FindBattlePass();
    const BaseBattlePassConfig* config = pass ? pass->Config() : nullptr;
    // Levels count from 0: with 30 levels in the config, level 29 can be bought and level 30
    // cannot.
    return config && _level < static_cast<int>(config->levels.size());
}

Tween UIBattlePassItem::Slide(Node& node, Vec2 from, Vec2 to, std::function<void()> onComplete) {
    node.SetActive(true);
    auto& rect = node.RequireComponent<RectTransform>();
    // The node is put at its starting place before the tween is made, so the slide runs from
    // `from` wherever an earlier move left it.
    rect.SetAnchoredPosition(from);
    Tween move = UiTween::Move(rect, to, duration);
    move.SetEase(ease).OnComplete(Callback<>(this, [onComplete = std::move(onComplete)] {
        // An empty callback is allowed, as OnBuyLevel passes {} for the buy button's moves.
        if (onComplete)
            onComplete();
    }));
    return move;
}

void UIBattlePassItem::ShowFx(std::function<void()> onComplete) {
    _move.Kill();
    goFxComplete->SetActive(false);
    _move = Slide(*goCurrent, start, end, [this, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        // The burst comes after onComplete on purpose: the window's callback there refreshes the
        // cells, and Refresh hides the burst. In the other order it would vanish at once.
        goFxComplete->SetActive(true);
    });
}

void UIBattlePassItem::ShowFxButton(std::function<void()> onComplete) {
    _moveButton.Kill();
    _moveButton = Slide(*goBuyLevel, startByLevel, endByLevel, std::move(onComplete));
}

void UIBattlePassItem::ShowFxButtonLast(std::function<void()> onComplete) {
    _moveButton.Kill();
    // Only the height changes: from an endByLevel of (10, 0) the button moves to (10, 200).
    _moveButton = Slide(*goBuyLevel, endByLevel, endByLevel + Vec2(0, 200), std::move(onComplete));
}

void UIBattlePassItem::Refresh() {
    _move.Kill();
    _moveButton.Kill();
    // A killed slide leaves its node midway, so both are set to their resting places before
    // anything else is drawn. This happens even when there is no pass or config and the method
    // returns early.
    goCurrent->RequireComponent<RectTransform>().SetAnchoredPosition(end);
    goBuyLevel->RequireComponent<RectTransform>().SetAnchoredPosition(endByLevel);
    goFxComplete->SetActive(false);
    GamePassController* pass = FindBattlePass();
    BaseBattlePassConfig* config = pass ? pass->Config() : nullptr;
    if (!pass || !config)
        return;
    const BattlePassUserData& record = pass->UserData();
    const int current = record.level;
    const BattlePassLevelUserData& claims = pass->UserData().GetLevel(_level);
    // A level that the config lacks shows its number and nothing to claim.
    const LevelBattlePassConfig* level =
        _level < static_cast<int>(config->levels.size()) ? &config->GetLevelConfig(_level) : nullptr;
    // Index 0 is the free reward, 1 and 2 the premium ones. A missing level or a shorter list
    // gives null, which hides both the reward and its claim button.
    const auto rewardAt = [&](size_t index) {
        return level && index < level->rewards.size() ? &level->rewards[index] : nullptr;
    };
    if (goTop)
        goTop->SetActive(_level == 0);
    // Stored levels start at 0 and shown ones at 1, so level 0 reads "1".
    textLevel->SetText(std::to_string(_level + 1));
    process->SetFillAmount(pass->GetFillAmount(_level));
    // Only the level right after the current one is for sale, and only if the config has it: at
    // current 4, cell 5 shows the button and cell 6 doesn't.
    goBuyLevel->SetActive(_level == current + 1 && level);
    goLock->SetActive(_level > current);
    // The free track is passed as active, so its lock never shows; the premium tracks follow their
    // own bought flags.
    rewardFree->SetData(rewardAt(0), true, claims.isClaimedFree);
    rewardPremium1->SetData(rewardAt(1), record.isActivePremium1, claims.isClaimedPremium1);
    rewardPremium2->SetData(rewardAt(2), record.isActivePremium2, claims.isClaimedPremium2);
    goCurrent->SetActive(_level == current);
    // The current level counts as reached: at current 4, levels 0 to 4 can show claim buttons. The
    // premium ones also need their track bought.
    const bool reached = _level <= current;
    buttonClaimFree->node().SetActive(reached && rewardAt(0) && !claims.isClaimedFree);
    buttonClaimPremium1->node().SetActive(reached && rewardAt(1) && record.isActivePremium1 &&
                                          !claims.isClaimedPremium1);
    buttonClaimPremium2->node().SetActive(reached && rewardAt(2) && record.isActivePremium2 &&
                                          !claims.isClaimedPremium2);
}

// -- The list -----------------------------------------------------------------------------------------------------

void BattlePassCellRow::SetData(std::function<void()> onRefresh) {
    _onRefresh = std::move(onRefresh);
    SetCountData(Cells);
    const GamePassController* pass = FindBattlePass();
    RefreshCellList(pass ? pass->UserData().level : 0, true);
}

void BattlePassCellRow::Redraw() {
    RefreshCellList(0, false);
}

UIBattlePassItem* BattlePassCellRow::CellOf(int level) const {
    // The check for negative levels lets OnBuyLevel ask for the level before 0 and simply get
    // null.
    Node* row = level >= 0 ? ShownRow(level) : nullptr;
    return row ? row->GetComponent<UIBattlePassItem>() : nullptr;
}

void BattlePassCellRow::OnClaim(int level) {
    GamePassController* pass = FindBattlePass();
    // The tapped level only decides whether anything happens; the claim itself isn't limited to
    // it.
    if (!pass || !pass->CanClaimLevel(level))
        return;
    // No callback is given to ClaimAll, because the stored refresh is run right after it.
    pass->ClaimAll({});
    if (_onRefresh)
        _onRefresh();
}

void BattlePassCellRow::SetDataItem(Node& row, int index) {
    if (UIBattlePassItem* cell = row.GetComponent<UIBattlePassItem>()) {
        // The cell keeps this callback, so it tests the list's Ref before calling into it.
        const Ref<BattlePassCellRow> self(this);
        cell->SetData(index, [self](int level) {
            if (self)
                self->OnClaim(level);
        });
    }
}

// -- The window ---------------------------------------------------------------------------------------------------

void BattlePassWindow::OnCreate() {
    Window::OnCreate();
    // Shared by the three buttons below. It holds a Ref because the pass may finish a purchase or
    // claim after the window has gone.
    const auto refresh = [self = Ref<BattlePassWindow>(this)] {
        if (self)
            self->Refresh();
    };
    buttonClaimAll->onClick.Add(this, [refresh] {
        if (GamePassController* pass = FindBattlePass())
            pass->ClaimAll(refresh);
    });
    buttonPremium1->onClick.Add(this, [refresh] {
        if (GamePassController* pass = FindBattlePass())
            pass->OnClickButtonPremium1(refresh);
    });
    buttonPremium2->onClick.Add(this, [refresh] {
        if (GamePassController* pass = FindBattlePass())
            pass->OnClickButtonPremium2(refresh);
    });
}

void BattlePassWindow::OnEnable() {
    Window::OnEnable();
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &BattlePassWindow::OnPurchaseDone);
    EventDispatcher::RegisterListener(EventID::BuyLevelBattlePass, this, &BattlePassWindow::OnBuyLevel);
}

void BattlePassWindow::OnDisable() {
    Window::OnDisable();
    // Each removal repeats the event and method of its registration in OnEnable; a listener added
    // there needs its pair here.
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &BattlePassWindow::OnPurchaseDone);
    EventDispatcher::RemoveListener(EventID::BuyLevelBattlePass, this, &BattlePassWindow::OnBuyLevel);
}

void BattlePassWindow::OnBuyLevel(const std::any&) {
    const GamePassController* pass = FindBattlePass();
    if (!pass)
        return;
    // The record is expected to hold the new level already. After buying from 4 to 5, cell 4 drops
    // its marker, cell 5 slides its own in, and cell 6 receives the buy button.
    const int level = pass->UserData().level;
    if (UIBattlePassItem* before = scrollRect->CellOf(level - 1))
        before->HideCurrent();
    UIBattlePassItem* cell = scrollRect->CellOf(level);
    // With the bought level scrolled out of view there is nothing to animate, so the window is
    // redrawn straight away.
    if (!cell) {
        Refresh();
        return;
    }
    const Ref<BattlePassWindow> self(this);
    cell->ShowFx([self] {
        if (self)
            self->Refresh();
    });
    // The header moves on at once; the cells redraw when the marker lands.
    RefreshHead();
    // Null when the following level has no shown cell; the button then leaves upwards from the
    // bought cell instead of passing to the next.
    UIBattlePassItem* next = scrollRect->CellOf(level + 1);
    if (next && next->HasBuyLevel()) {
        cell->HideBuyLevel();
        next->ShowFxButton({});
    } else if (!next) {
        cell->ShowFxButtonLast({});
    }
}

void BattlePassWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // Runs before any drawing, so that a record from an earlier season is wiped first and its
    // levels and claims don't appear.
    if (GameController* hub = Shortcut::Controller())
        hub->BattlePass().CheckAndReset();
    const Ref<BattlePassWindow> self(this);
    scrollRect->SetData([self] {
        if (self)
            self->Refresh();
    });
    Refresh();
}

void BattlePassWindow::OnHide() {
    Window::OnHide();
    // A close arranged for this showing goes with it.
    _ctsClose.Cancel();
    // Lowered here because a cancelled wait is no longer pending, which isClosePending must
    // report.
    _closePending = false;
}

void BattlePassWindow::ArrangeClose(double seconds) {
    // Every header refresh comes through here, so the source is renewed first and the new wait
    // gets a token of its own.
    _ctsClose.Renew();
    _closePending = true;
    CloseAfter(seconds, _ctsClose.token());
}

Routine BattlePassWindow::CloseAfter(double seconds, CancelToken token) {
    co_await Delay(seconds, token);
    _closePending = false;
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(WindowID::BattlePassWindow);
}

void BattlePassWindow::Refresh() {
    // The list is left as it is when the header reports no pass or an ended season.
    if (RefreshHead())
        scrollRect->Redraw();
}

bool BattlePassWindow::RefreshHead() {
    GameController* hub = Shortcut::Controller();
    GamePassController* pass = FindBattlePass();
    if (!hub || !pass)
        return false;
    const std::optional<ShopServices::Season> season = hub->BattlePass().ConfigServer();
    // No season is treated as one with no time left, so both lead to the short close below.
    const std::int64_t left = season ? season->timeRemainSeason : 0;
    if (left <= 0) {
        // Closes a second from now, through the same delayed path as a season that runs out while
        // the window is open.
        ArrangeClose(1);
        return false;
    }
    timeRemain->SetTimeEndIn(left, TimeRemainFormatType::AutoFullLong);
    // The wait equals the countdown just set: with 90 seconds left, the close is due 90 seconds
    // from this refresh, and a later refresh arranges it again from the time then left.
    ArrangeClose(static_cast<double>(left));
    const BattlePassUserData& record = pass->UserData();
    textLevel->SetText(std::to_string(record.level + 1));
    process->SetFillAmount(pass->GetFillAmount());
    textProcess->SetText(pass->GetProcess());
    buttonClaimAll->SetInteractable(pass->CanClaimAll());
    buttonPremium1->SetInteractable(!record.isActivePremium1);
    buttonPremium2->SetInteractable(!record.isActivePremium2);
    // A bought track shows the bought text in place of its price, matching the button disabled
    // above.
    textPrice1->SetText(record.isActivePremium1 ? TermHelper::Bought() : PriceOf(IAPPackageID::BattlePassPremium1));
    textPrice2->SetText(record.isActivePremium2 ? TermHelper::Bought() : PriceOf(IAPPackageID::BattlePassPremium3));
    textProfit1->SetText(TermHelper::Translate(TermKey::UI::return_format, {profit1}));
    textProfit2->SetText(TermHelper::Translate(TermKey::UI::return_format, {profit2}));
    // Hides the label's parent, so whatever surrounds the profit text disappears with it once the
    // track is bought.
    textProfit1->node().parent()->SetActive(!record.isActivePremium1);
    textProfit2->node().parent()->SetActive(!record.isActivePremium2);
    return true;
}

REGISTER_COMPONENT(UIBattlePassReward);
REGISTER_COMPONENT(UIBattlePassItem);
REGISTER_COMPONENT(BattlePassCellRow);
REGISTER_COMPONENT(BattlePassWindow);

} // namespace ostrabay

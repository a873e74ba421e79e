/*
 * Draws the event's tabs and turns taps into calls on the event's controller, its pass and its
 * milestone tracks. The views keep little more than an index and look the owner up again at each
 * refresh or tap, so they hold no pointer that a new hub would leave behind. A tab hands each item
 * its position through `SetData`, which stores it and redraws; a handler tests again before it
 * claims. On the wheel the result is drawn before the light moves, and the animation only shows
 * it. While enabled, the window also redraws on currency, purchase and new day events.
 */
#include "events/stamina/EventStaminaWindow.h"

#include "data/Constant.h"
#include "data/events/EventStaminaConfigAsset.h"
#include "data/items/RewardConfig.h"
#include "data/shop/BattlePassConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "events/calendar/BaseEventData.h"
#include "events/festival/FestivalWindows.h"
#include "events/stamina/EventStaminaController.h"
#include "foundation/events/EventDispatcher.h"
#include "home/milestones/ProcessController.h"
#include "shop/passes/GamePassController.h"
#include "shop/purchase/PurchaseService.h"
#include "state/hub/GameController.h"
#include "state/progress/Inventory.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/swipe/ScrollViewFocus.h"
#include "ui/wheel/UIGachaWheel.h"
#include "ui/widgets/UIBaseButton.h"

#include <utility>

namespace ostrabay {
namespace {

GamePassController* Pass() {
    GameController* hub = Shortcut::Controller();
    // Null without a hub, so each caller tests the result before using it.
    return hub ? &hub->GetBattlePass(BattlePassType::EventStamina) : nullptr;
}

const BaseItem* RewardAt(const LevelBattlePassConfig* level, size_t index) {
    // Pass levels hold the free reward at index 0 and the premium one at index 1. A level with a
    // single reward gives null for the premium, which `SetItem` turns into a hidden view.
    return level && index < level->rewards.size() ? &level->rewards[index] : nullptr;
}

void SetItem(UIBaseItem& view, const BaseItem* item) {
    view.node().SetActive(item != nullptr);
    if (item)
        view.SetData(*item);
}

} // namespace

EventStaminaController* FindEventStamina() {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->Event<EventStaminaController>() : nullptr;
}

void UIEventTrackStep::SetData(ProcessType track, int id) {
    _track = track;
    _id = id;
    Refresh();
}

void UIEventTrackStep::Refresh() {
    const ProcessController track(_track);
    const ProcessConfig* step = track.GetConfig(_id);
    // An id beyond the track has no config: the step hides itself and leaves its other views
    // untouched.
    node().SetActive(step != nullptr);
    if (!step)
        return;
    const bool canClaim = track.CanClaim(_id);
    // The tap handler is handed over only while the step can be claimed; otherwise an empty one is
    // passed.
    if (!step->rewards.empty())
        reward->SetData(step->rewards.front(),
                        canClaim ? UIBaseItem::OnClick([this](UIBaseItem&) { OnClaim(); }) : UIBaseItem::OnClick{});
    reward->SetStateReward(track.IsPass(_id), track.IsClaimed(_id));
    reward->SetSelect(canClaim);
    textPoint->SetText(std::to_string(step->point));
}

void UIEventTrackStep::OnClaim() {
    ProcessController track(_track);
    // Asked again at the tap, since the step may have been claimed elsewhere after it was drawn.
    if (!track.CanClaim(_id))
        return;
    track.Claim(_id);
    // Posted after the claim, so that listeners see the step as already taken.
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Refresh();
}

void UIEventStaminaPassItem::OnCreate() {
    buttonClaimFree->onClick.Add(Callback<>(this, &UIEventStaminaPassItem::OnClaim));
    buttonClaimPremium->onClick.Add(Callback<>(this, &UIEventStaminaPassItem::OnClaim));
}

void UIEventStaminaPassItem::SetData(int level) {
    _level = level;
    Refresh();
}

void UIEventStaminaPassItem::Refresh() {
    GamePassController* pass = Pass();
    BaseBattlePassConfig* config = pass ? pass->Config() : nullptr;
    node().SetActive(config && _level < static_cast<int>(config->levels.size()));
    // Reads back the condition set just above: an active node means that the pass and its config
    // exist and that `_level` is within the list, which the lines below rely on.
    if (!node().activeSelf())
        return;
    const BattlePassUserData& record = pass->UserData();
    const BattlePassLevelUserData& claims = pass->UserData().GetLevel(_level);
    const LevelBattlePassConfig* level = &config->GetLevelConfig(_level);
    // Levels count from 0 and the label from 1. With a record at level 2, items 0 to 2 are
    // reached, item 2 is the current one and its label reads 3.
    const bool reached = _level <= record.level;
    textLevel->SetText(std::to_string(_level + 1));
    if (goTop)
        goTop->SetActive(_level == 0);
    process->SetFillAmount(pass->GetFillAmount(_level));
    goLock->SetActive(!reached);
    goCurrent->SetActive(_level == record.level);
    goLockPremium->SetActive(!record.isActivePremium1);
    SetItem(*rewardFree, RewardAt(level, 0));
    SetItem(*rewardPremium, RewardAt(level, 1));
    rewardFree->SetClaimed(claims.isClaimedFree);
    rewardPremium->SetClaimed(claims.isClaimedPremium1);
    const bool freeClaimable = reached && RewardAt(level, 0) && !claims.isClaimedFree;
    // The premium reward also needs the premium bought; until then it is shown with its lock and
    // cannot be selected, however high the level.
    const bool premiumClaimable = reached && RewardAt(level, 1) && record.isActivePremium1 && !claims.isClaimedPremium1;
    rewardFree->SetSelect(freeClaimable);
    rewardPremium->SetSelect(premiumClaimable);
    buttonClaimFree->node().SetActive(freeClaimable);
    buttonClaimPremium->node().SetActive(premiumClaimable);
}

void UIEventStaminaPassItem::OnClaim() {
    GamePassController* pass = Pass();
    // The tapped level only decides whether the claim may go ahead: `ClaimAll` is not told which
    // level or which of the two rewards was tapped.
    if (!pass || !pass->CanClaimLevel(_level))
        return;
    pass->ClaimAll({});
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void UIEventStaminaPassTab::Init() {
    BaseTab::Init();
    buttonClaimAll->AddListener(Callback<>(this, [this] {
        if (GamePassController* pass = Pass())
            pass->ClaimAll([this] { Refresh(); });
        EventDispatcher::PostEvent(EventID::RefreshNoti);
    }));
    buttonBuy->AddListener(Callback<>(this, [] {
        // This only asks for the purchase. The window redraws the tab on `IAPPurchaseDone`, and
        // the button hides once the record says that the premium is active.
        if (PurchaseService* purchase = Shortcut::Purchase())
            purchase->RequestBuyProduct(IAPPackageID::EventStaminaPassPremium_01);
    }));
    // The position in the list is the level. An item beyond the configured levels hides itself.
    for (size_t level = 0; level < items.size(); ++level)
        items[level]->SetData(static_cast<int>(level));
}

void UIEventStaminaPassTab::Refresh() {
    BaseTab::Refresh();
    GamePassController* pass = Pass();
    if (!pass || !pass->Config())
        return;
    const BattlePassUserData& record = pass->UserData();
    textLevel->SetText(std::to_string(record.level + 1));
    textProcess->SetText(pass->GetProcess());
    process->SetFillAmount(pass->GetFillAmount());
    buttonClaimAll->SetActiveButton(pass->CanClaimAll());
    buttonBuy->node().SetActive(!record.isActivePremium1);
    if (PurchaseService* purchase = Shortcut::Purchase())
        textPrice->SetText(purchase->GetLocalizedPrice(IAPPackageID::EventStaminaPassPremium_01));
    for (const Ref<UIEventStaminaPassItem>& item : items)
        item->Refresh();
    // The flag is set each time the tab is enabled and cleared here by its first complete refresh.
    // Later refreshes, on a currency change for instance, therefore leave the list where the
    // player scrolled it.
    if (std::exchange(_scrollPending, false) && scrollView)
        _scroll = ScrollToLevel();
}

void UIEventStaminaPassTab::OnEnable() {
    BaseTab::OnEnable();
    _scrollPending = true;
}

Routine UIEventStaminaPassTab::ScrollToLevel() {
    // A list just shown is laid out within a frame or two.
    for (int frame = 0; frame < LayoutFrames && scrollView && scrollView->scrollableSize().y <= 0; ++frame)
        co_await NextFrame();
    // Looked up only after the wait, because the hub may have changed during those frames.
    GamePassController* pass = Pass();
    if (!pass || !scrollView)
        co_return;
    const int level = pass->UserData().level;
    if (level >= 0 && level < static_cast<int>(items.size()))
        ScrollViewFocus::FocusOnItem(*scrollView,
                                     items[static_cast<size_t>(level)]->node().RequireComponent<RectTransform>());
}

void UIEventStaminaDailyLoginItem::OnCreate() {
    buttonClaim->AddListener(Callback<>(this, [this] {
        // The day is tested again at the tap: the button may have been drawn before midnight. The
        // refresh below runs either way and corrects a stale view.
        if (EventStaminaController* stamina = FindEventStamina(); stamina && stamina->CanClaimDailyLoginNormal(_day))
            stamina->ClaimDailyLogin(_day);
        Refresh();
    }));
    buttonGem->AddListener(Callback<>(this, [this] {
        if (EventStaminaController* stamina = FindEventStamina(); stamina && stamina->CanClaimDailyLoginGem(_day))
            stamina->ClaimDailyLoginGem(_day, true);
        Refresh();
    }));
    buttonAds->AddListener(Callback<>(this, [this] {
        // No test is needed here, as `ClaimDailyLoginAds` makes its own before and after the
        // video.
        if (EventStaminaController* stamina = FindEventStamina())
            stamina->ClaimDailyLoginAds(_day, [id = objectId(), this] {
                // The item may be destroyed while the video plays. The captured id is looked up
                // first, and `this` is used only if the object still exists.
                if (Object::Find(id))
                    Refresh();
            });
    }));
}

void UIEventStaminaDailyLoginItem::SetData(int day) {
    _day = day;
    Refresh();
}

void UIEventStaminaDailyLoginItem::Refresh() {
    EventStaminaController* stamina = FindEventStamina();
    node().SetActive(stamina && _day < stamina->LoginDays());
    if (!node().activeSelf())
        return;
    const int today = stamina->Day();
    const bool future = today < _day;
    const bool free = stamina->CanClaimDailyLoginNormal(_day);
    // An untaken today passes the gem test as well, so the free claim is taken out here to keep
    // the two buttons from showing together.
    const bool gem = !free && stamina->CanClaimDailyLoginGem(_day);
    const bool ads = stamina->CanClaimDailyLoginAds(_day);
    textTitle->SetText(TermHelper::Day(_day + 1));
    rewards->SetData(stamina->DailyLoginRewards(_day));
    buttonClaim->node().SetActive(free);
    buttonGem->node().SetActive(gem);
    textGem->SetText(std::to_string(stamina->Config().GemSpentDailyLogin));
    buttonAds->node().SetActive(ads);
    goHighlight->SetActive(free || ads);
    // The mark appears when nothing is left to take. On day 3 of the season, day 4 is in the
    // future and gets neither button nor mark; an untaken day 1 shows gems; day 1 once taken shows
    // the video; after the video it shows the mark.
    goClaimed->SetActive(!future && !free && !gem && !ads);
}

void UIEventStaminaDailyLoginTab::Refresh() {
    BaseTab::Refresh();
    // Items beyond the configured login days hide themselves in their own refresh.
    for (size_t day = 0; day < items.size(); ++day)
        items[day]->SetData(static_cast<int>(day));
}

void UIEventStaminaGachaWheelTab::Init() {
    BaseTab::Init();
    // The three single-spin buttons share a handler because the controller chooses the payment;
    // `Refresh` shows the one that matches `NextPayment`.
    buttonFree->AddListener(Callback<>(this, &UIEventStaminaGachaWheelTab::OnSpin));
    buttonTicket->AddListener(Callback<>(this, &UIEventStaminaGachaWheelTab::OnSpin));
    buttonGem->AddListener(Callback<>(this, &UIEventStaminaGachaWheelTab::OnSpin));
    buttonTicketX10->AddListener(Callback<>(this, [this] { OnSpinTen(false); }));
    buttonGemX10->AddListener(Callback<>(this, [this] { OnSpinTen(true); }));
    buttonSkip->AddListener(Callback<>(this, &UIEventStaminaGachaWheelTab::OnSkip));
    if (buttonClaimLast)
        buttonClaimLast->AddListener(Callback<>(this, [this] {
            ProcessController track(ProcessType::EventStaminaGacha);
            const int last = static_cast<int>(track.Thresholds().size()) - 1;
            // An empty track gives -1 for `last`, which is ruled out before the track is asked.
            if (last >= 0 && track.CanClaim(last)) {
                track.Claim(last);
                EventDispatcher::PostEvent(EventID::RefreshNoti);
            }
            Refresh();
        }));
}

void UIEventStaminaGachaWheelTab::OnSpin() {
    EventStaminaController* stamina = FindEventStamina();
    if (!stamina || !stamina->StartSpin(true))
        return;
    PlayRunFrom(0);
    // Comes after the start, when the controller reports a run in progress: the spin buttons hide
    // and the skip appears.
    Refresh();
}

void UIEventStaminaGachaWheelTab::OnSpinTen(bool gems) {
    using Payment = EventStaminaController::Payment;
    EventStaminaController* stamina = FindEventStamina();
    if (!stamina || !stamina->StartTenSpins(gems ? Payment::Gem : Payment::Ticket, true))
        return;
    PlayRunFrom(0);
    Refresh();
}

void UIEventStaminaGachaWheelTab::PlayRunFrom(int index) {
    EventStaminaController* stamina = FindEventStamina();
    // Each landing calls this again with the next index, so a run of ten plays 0 to 9 and the call
    // with 10 books it. Once a run is booked its length is 0, so a late landing also ends here,
    // and `CompleteRun` then does nothing.
    if (!stamina || index >= stamina->RunLength()) {
        Complete();
        return;
    }
    wheel->Spin(stamina->RunSlot(index), [this, index](int) { PlayRunFrom(index + 1); });
}

void UIEventStaminaGachaWheelTab::OnSkip() {
    EventStaminaController* stamina = FindEventStamina();
    if (!stamina || !stamina->IsSpinning())
        return;
    // Goes straight to the last spin's slot, index 9 in a run of ten. The spins passed over are
    // still granted, since the booking covers every slot held.
    wheel->Stop(stamina->RunSlot(stamina->RunLength() - 1));
    Complete();
}

void UIEventStaminaGachaWheelTab::Complete() {
    // The result is not needed: whether the run was booked, dropped or already gone, the buttons
    // must be redrawn.
    if (EventStaminaController* stamina = FindEventStamina())
        stamina->CompleteRun();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Refresh();
}

void UIEventStaminaGachaWheelTab::OnDisable() {
    BaseTab::OnDisable();
    // A spin left half-way is booked as if skipped, so that it is neither lost nor the ring left jammed.
    EventStaminaController* stamina = FindEventStamina();
    // Without this test, closing the tab at rest would send the wheel to slot -1, as an empty run
    // has no last spin.
    if (stamina && stamina->IsSpinning()) {
        wheel->Stop(stamina->RunSlot(stamina->RunLength() - 1));
        stamina->CompleteRun();
    }
}

void UIEventStaminaGachaWheelTab::Refresh() {
    BaseTab::Refresh();
    using Payment = EventStaminaController::Payment;
    EventStaminaController* stamina = FindEventStamina();
    if (!stamina)
        return;
    for (size_t cell = 0; cell < cellIcons.size(); ++cell) {
        // The cell number is the same ring position that the draw uses, so the light stops on the
        // icon of the prize granted. Only the slot's first reward is pictured.
        const RateRewardConfig* slot = stamina->Slot(static_cast<int>(cell));
        SetItem(*cellIcons[cell], slot && !slot->rewards.empty() ? &slot->rewards.front() : nullptr);
    }
    const bool spinning = stamina->IsSpinning();
    const Payment next = stamina->NextPayment();
    const int tickets = Progress::data()->inventory().GetQuantity(RewardID::StaminaTicket, 0);
    buttonFree->node().SetActive(!spinning && next == Payment::Free);
    buttonTicket->node().SetActive(!spinning && next == Payment::Ticket);
    buttonGem->node().SetActive(!spinning && next == Payment::Gem);
    // The ten spins are paid in one currency: with 10 tickets the ticket button shows, with 9 the
    // gem button does, and its price covers all ten spins.
    buttonTicketX10->node().SetActive(!spinning && tickets >= Constant::EventStaminaMaxCountLoop);
    buttonGemX10->node().SetActive(!spinning && tickets < Constant::EventStaminaMaxCountLoop);
    buttonSkip->node().SetActive(spinning);
    // Prices come from the same `Cost` that the booking charges, so label and charge agree.
    textGemPrice->SetText(std::to_string(EventStaminaController::Cost(Payment::Gem, 1).Amount));
    textGemPriceX10->SetText(
        std::to_string(EventStaminaController::Cost(Payment::Gem, Constant::EventStaminaMaxCountLoop).Amount));
    textPoint->SetText(
        TermHelper::Translate("stamina/spins", {ProcessController(ProcessType::EventStaminaGacha).Point()}));
    const ProcessController track(ProcessType::EventStaminaGacha);
    const int count = static_cast<int>(track.Thresholds().size());
    // Six thresholds with a separate last step list 0 to 4 here and give 5 to `lastStep`; without
    // one, all six are listed. An empty track can make this -1, hence the signed comparisons
    // below: as an unsigned number it would be huge and show every step.
    const int listed = lastStep ? count - 1 : count;
    for (size_t step = 0; step < steps.size(); ++step) {
        steps[step]->node().SetActive(static_cast<int>(step) < listed);
        if (static_cast<int>(step) < listed)
            steps[step]->SetData(ProcessType::EventStaminaGacha, static_cast<int>(step));
    }
    if (lastStep) {
        lastStep->node().parent()->SetActive(count > 0);
        if (count > 0)
            lastStep->SetData(ProcessType::EventStaminaGacha, count - 1);
    }
    if (buttonClaimLast)
        buttonClaimLast->node().SetActive(count > 0 && track.CanClaim(count - 1));
}

void EventStaminaVipShopTab::Refresh() {
    BaseTab::Refresh();
    const ProcessController track(ProcessType::EventStamina);
    textPoint->SetText(TermHelper::Translate("stamina/vip_points", {track.Point()}));
    const size_t steps = track.Thresholds().size();
    for (size_t step = 0; step < items.size(); ++step) {
        items[step]->node().SetActive(step < steps);
        if (step < steps)
            items[step]->SetData(ProcessType::EventStamina, static_cast<int>(step), [](int claimed) {
                // Uses only the step id passed in and builds the track anew, so the handler
                // depends on neither this tab nor the loop's variables.
                ProcessController(ProcessType::EventStamina).Claim(claimed);
                EventDispatcher::PostEvent(EventID::RefreshNoti);
            });
    }
}

void EventStaminaWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    // Comes after the base has handled the parameter, so the window opens on this tab whatever it
    // was shown with.
    SetTab(FirstTab);
}

void EventStaminaWindow::SetTab(int index) {
    WindowTab::SetTab(index);
    // The index is read back from the base after it has made the change. The top bar is hidden on
    // the opening tab only.
    topBar->SetActive(tabIndex() != FirstTab);
}

void EventStaminaWindow::Refresh() {
    WindowTab::Refresh();
    EventStaminaController* stamina = FindEventStamina();
    const BaseEventData* entry = stamina ? stamina->ConfigServer() : nullptr;
    // Without a calendar entry the countdown is left as it was.
    if (entry)
        timeRemain->SetTimeRemain(entry->TimeRemainSeason(Progress::NowInSeconds()), TimeRemainFormatType::Auto2,
                                  false);
}

void EventStaminaWindow::OnEnable() {
    WindowTab::OnEnable();
    // The list must match the one in `OnDisable`; an event added here alone would keep calling a
    // window that is no longer enabled.
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::NewDay})
        EventDispatcher::RegisterListener(id, this, &EventStaminaWindow::OnRefreshEvent);
}

void EventStaminaWindow::OnDisable() {
    WindowTab::OnDisable();
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::NewDay})
        EventDispatcher::RemoveListener(id, this, &EventStaminaWindow::OnRefreshEvent);
}

REGISTER_COMPONENT(UIEventTrackStep);
REGISTER_COMPONENT(UIEventStaminaPassItem);
REGISTER_COMPONENT(UIEventStaminaPassTab);
REGISTER_COMPONENT(UIEventStaminaDailyLoginItem);
REGISTER_COMPONENT(UIEventStaminaDailyLoginTab);
REGISTER_COMPONENT(UIEventStaminaGachaWheelTab);
REGISTER_COMPONENT(EventStaminaVipShopTab);
REGISTER_COMPONENT(EventStaminaWindow);

} // namespace ostrabay

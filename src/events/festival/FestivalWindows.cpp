/*
 * Draws the festival screens and carries their taps to the festival's controller and its reward
 * tracks. The views look the controller up by kind when they draw or are tapped, and cope with
 * finding none. A spin runs from a button through `StartSpin`, where the controller fixes the
 * slot, to the wheel's animation and then `SpinComplete`. A normal stop, a skip and leaving the
 * screen all end there, and only the first to arrive books the spin. Views that listen for events
 * do so just while enabled, and answer by redrawing from the current records.
 */
#include "events/festival/FestivalWindows.h"

#include "data/config/GameConfig.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/services/AdsConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/bundles/UIEventHeroBundleItem.h"
#include "events/festival/FestivalController.h"
#include "foundation/events/EventDispatcher.h"
#include "home/milestones/ProcessController.h"
#include "services/ads/AdsController.h"
#include "services/ads/UIButtonAds.h"
#include "shop/purchase/PurchaseService.h"
#include "shop/window/ShopWindow.h"
#include "state/clock/TimeManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/effects/UIEffectClaim.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/wheel/UILuckyWheel.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

// Seconds the screen waits, once left, before it books a spin that was still turning.
constexpr double LeftSpinDelay = 0.2;
// The same number for every spin, whatever the slot paid.
constexpr int FlyingIcons = 5;

// The click sounds even when there is no UI manager to take the request.
void OpenWindow(WindowID window) {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(window);
}

// Reads as 0 while there is no progress data, so the wheel then treats a spin as unaffordable.
std::int64_t OwnedOf(RewardID currency) {
    ProgressData* data = Progress::data();
    return data ? data->inventory().GetQuantity(currency, 0) : 0;
}

// The part of the way from the step before to `step` that the points cover: 0 before, 1 once reached.
float Share(const std::vector<int>& thresholds, int points, int step) {
    // Callers may ask for a step past either end, such as the one after the last; it counts as not
    // begun.
    if (step < 0 || step >= static_cast<int>(thresholds.size()))
        return 0;
    // With thresholds 10 and 30 and 15 points, step 0 gives 15/10, held at 1, and step 1 gives (15
    // - 10) / (30 - 10) = 0.25.
    const int from = step > 0 ? thresholds[step - 1] : 0;
    const int to = thresholds[step];
    // Thresholds that do not rise leave no stretch to divide by, so the step is simply reached or
    // not.
    if (to <= from)
        return points >= to ? 1.f : 0.f;
    return std::clamp(static_cast<float>(points - from) / static_cast<float>(to - from), 0.f, 1.f);
}

// Segments are optional, so null is accepted. An empty stretch is switched off rather than drawn
// with a fill of 0.
void ShowShare(Image* segment, float share) {
    if (!segment)
        return;
    segment->SetFillAmount(share);
    segment->node().SetActive(share > 0);
}

} // namespace

// Null also when the event of that kind is not a festival, since the cast then fails. Callers ask
// again at each use instead of keeping the pointer.
FestivalController* FindFestival(EventConfigType kind) {
    GameController* hub = Shortcut::Controller();
    return hub ? dynamic_cast<FestivalController*>(hub->GetEvent(kind)) : nullptr;
}

void UILuckyWheelItem::SetData(const std::string& reward, bool isFree, bool isVip) {
    textReward->SetText(reward);
    goFree->SetActive(isFree);
    goVip->SetActive(isVip);
}

void UIHalloweenRewardItem::SetData(ProcessType process, int step, const Claim& claim, bool towardNext) {
    const ProcessController track(process);
    const ProcessConfig* config = track.GetConfig(step);
    // A step without a config hides the whole item, and the widgets below keep what they last
    // showed.
    node().SetActive(config != nullptr);
    if (!config)
        return;
    const bool claimed = track.IsClaimed(step);
    const bool claimable = track.CanClaim(step);
    // Only the step's first reward is pictured; a claim passes the step's number, not this item.
    const std::optional<BaseItem> first =
        config->rewards.empty() ? std::nullopt : std::optional<BaseItem>(config->rewards.front());
    UIBaseItem::OnClick onClick;
    // Without a claimable step the handler stays empty. It takes `claim` by copy, because the tap
    // comes long after the caller's reference has gone.
    if (claimable && claim)
        onClick = [claim, step](UIBaseItem&) { claim(step); };
    reward->SetData(first, onClick, claimable, !claimable);
    reward->SetClaimed(claimed);
    reward->SetGreyBackground(claimed);
    goSelect->SetActive(claimable);
    textPoint->SetText(Format("{0}", config->point));
    const std::vector<int> thresholds = track.Thresholds();
    ShowShare(segment.get(), Share(thresholds, track.Point(), step));
    if (segmentNext) {
        // Switched here as well as in `ShowShare`, which does not run when the item is not the
        // last of its row. When it does run, a share of 0 hides the segment again.
        segmentNext->node().SetActive(towardNext);
        if (towardNext)
            ShowShare(segmentNext.get(), Share(thresholds, track.Point(), step + 1));
    }
}

void UIHalloweenRewardCellRow::SetData(const UIHalloweenRewardItem::Claim& claim) {
    // The row reads the track named by its own field, while the tab gives the last step the
    // festival's `gacha`. Both have to name the same track for the row to lead into that last
    // step.
    const int steps = static_cast<int>(ProcessController(processType).Thresholds().size());
    // The last step is shown apart, by the wheel.
    const int shown = std::max(steps - 1, 0);
    // With 6 steps and 8 items, `shown` is 5: items 0 to 4 appear, 5 to 7 are hidden, and item 4
    // also draws the stretch toward step 5. A track of one step or none hides the whole row.
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        items[index]->node().SetActive(index < shown);
        if (index < shown)
            items[index]->SetData(processType, index, claim, index == shown - 1);
    }
}

void UIHalloweenLuckyWheelTab::Init() {
    BaseTab::Init();
    buttonSpin->AddListener(Callback<>(this, &UIHalloweenLuckyWheelTab::DoSpin));
    buttonFreeSpin->AddListener(Callback<>(this, &UIHalloweenLuckyWheelTab::DoSpinFree));
    buttonMultiplier->AddListener(Callback<>(this, &UIHalloweenLuckyWheelTab::OnChangeMultiplier));
    buttonSkip->AddListener(Callback<>(this, &UIHalloweenLuckyWheelTab::OnSkipAnimation));
    buttonBoostAds->AddListener(Callback<>(this, [this] {
        if (const FestivalController* festival = Festival())
            OpenWindow(festival->Ids().showAdsWindow);
    }));
    buttonBoostIAP->AddListener(Callback<>(this, [this] {
        if (const FestivalController* festival = Festival())
            OpenWindow(festival->Ids().boostWindow);
    }));
    // Hidden until a spin starts; afterwards `Refresh` sets it from the controller's spin state.
    buttonSkip->node().SetActive(false);
}

void UIHalloweenLuckyWheelTab::OnEnable() {
    BaseTab::OnEnable();
    const FestivalController* festival = Festival();
    // Kept in a field so that `OnDisable` removes the same event it registered, even if the
    // festival can no longer be found by then.
    _refreshEvent = festival ? festival->Ids().refreshEvent : EventID::RefreshHalloween;
    for (const EventID id : {_refreshEvent, EventID::IAPPurchaseDone, EventID::CurrencyChange})
        EventDispatcher::RegisterListener(id, this, &UIHalloweenLuckyWheelTab::OnRefreshEvent);
    // Back before a spin that was left behind was booked: it is booked now.
    if (_settleLeft.isRunning()) {
        // The wait is stopped first. Otherwise it could wake during a new spin started within the
        // delay and cut that one short.
        _settleLeft.Stop();
        OnSkipAnimation();
    }
}

void UIHalloweenLuckyWheelTab::OnDisable() {
    BaseTab::OnDisable();
    for (const EventID id : {_refreshEvent, EventID::IAPPurchaseDone, EventID::CurrencyChange})
        EventDispatcher::RemoveListener(id, this, &UIHalloweenLuckyWheelTab::OnRefreshEvent);
    const FestivalController* festival = Festival();
    // The spin lives in the controller, so it outlasts the screen. The task is kept in a field so
    // that `OnEnable` can find it and take over.
    if (festival && festival->IsSpinning())
        _settleLeft = SettleLeftSpin();
}

Task<> UIHalloweenLuckyWheelTab::SettleLeftSpin() {
    co_await Delay(LeftSpinDelay);
    // Asked again after the wait, since the spin may have been booked meanwhile.
    const FestivalController* festival = Festival();
    if (festival && festival->IsSpinning())
        OnSkipAnimation();
}

void UIHalloweenLuckyWheelTab::DoSpin() {
    StartSpin(false);
}

void UIHalloweenLuckyWheelTab::DoSpinFree() {
    StartSpin(true);
}

void UIHalloweenLuckyWheelTab::StartSpin(bool free) {
    FestivalController* festival = Festival();
    // The wheel's own state is checked besides the controller's, so no spin is begun while the
    // animation still turns.
    if (!festival || wheel->IsSpinning())
        return;
    // The slot and multiplier are settled before anything moves; the animation only plays toward a
    // result already drawn. When the controller refuses, the buttons stay as they are.
    const std::optional<FestivalSpin> spin = festival->BeginSpin(free);
    if (!spin)
        return;
    // These four settings match what `Refresh` gives during a spin, so a redraw caused by an event
    // halfway through changes none of them.
    buttonSpin->node().SetActive(false);
    buttonFreeSpin->node().SetActive(false);
    buttonMultiplier->node().SetActive(false);
    buttonSkip->node().SetActive(true);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    // The wheel calls back only once it has stopped, so the callback goes through a handle it can
    // test. It ignores the slot it is given, as the controller holds the one drawn.
    const Ref<UIHalloweenLuckyWheelTab> self(this);
    wheel->Spin(spin->slot, [self](int) {
        if (self)
            self->SpinComplete();
    });
}

// Completes the spin itself rather than counting on the wheel's callback. Should that callback
// come as well, it finds no spin under way and books nothing.
void UIHalloweenLuckyWheelTab::OnSkipAnimation() {
    wheel->StopSpinning();
    SpinComplete();
}

void UIHalloweenLuckyWheelTab::SpinComplete() {
    buttonSkip->node().SetActive(false);
    FestivalController* festival = Festival();
    // This test lets the method be reached more than once for the same spin: after the first
    // booking `IsSpinning` is false.
    if (!festival || !festival->IsSpinning())
        return;
    // Booked before the redraw, because `Refresh` reads the spin state, the points and the free
    // mark. In the other order the spin buttons would stay hidden.
    festival->SettleSpin();
    Refresh();
    UIEffectClaim* effect = Shortcut::EffectClaim();
    // No effect plays for a spin booked after its screen was left. The 10 in the item is a
    // constant, not the points paid.
    if (effect && effectTarget && node().activeInHierarchy())
        effect->PlayEffect(effectTarget->position(), BaseItem(festival->Ids().currency, 10), wheel->node().position(),
                           FlyingIcons);
}

// Locked during a spin, whose multiplier is already fixed. The full redraw is needed because the
// slot labels, the cost and the state of the spin button all follow the multiplier.
void UIHalloweenLuckyWheelTab::OnChangeMultiplier() {
    if (FestivalController* festival = Festival(); festival && !festival->IsSpinning()) {
        festival->NextMultiplier();
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        Refresh();
    }
}

void UIHalloweenLuckyWheelTab::OnClickReward(int step) {
    if (const FestivalController* festival = Festival()) {
        // The claim goes straight to the reward track, not through the festival; the redraw then
        // shows the step as the track now has it.
        ProcessController(festival->Ids().gacha).Claim(step);
        Refresh();
    }
}

void UIHalloweenLuckyWheelTab::Refresh() {
    BaseTab::Refresh();
    const FestivalController* festival = Festival();
    if (!festival)
        return;
    const FestivalIds& ids = festival->Ids();
    const int multiplier = festival->GetMultiplier();
    const bool free = festival->UserData().isSpinFree;
    const bool spinning = festival->IsSpinning();

    const ProcessController track(ids.gacha);
    const std::vector<int> thresholds = track.Thresholds();
    const int points = track.Point();
    // The first threshold strictly above the points, so an exact hit counts as reached. With
    // thresholds 10, 30 and 60 and 30 points, the next is 60 and the text says 30 to go.
    const auto next = std::find_if(thresholds.begin(), thresholds.end(), [points](int t) { return t > points; });
    textGacha->SetText(next == thresholds.end() ? TermHelper::Translate("festival/all_rewards")
                                                : TermHelper::Translate("event_game/to_next_reward", {*next - points}));

    const std::vector<LuckyWheelConfig>& table = festival->Config().luckyWheel;
    // Labels beyond the table repeat its last entry: with 6 entries, labels 6 and 7 show entry 5.
    // An empty table leaves the labels untouched, as the clamp would otherwise index -1.
    for (int index = 0; index < static_cast<int>(slots.size()) && !table.empty(); ++index) {
        const LuckyWheelConfig& slot = table[std::min(index, static_cast<int>(table.size()) - 1)];
        const bool isFree = slot.wheelTicketCost == 0;
        // The points shown include the multiplier: a slot of 20 points at x5 reads 100, with the
        // free word added if its ticket cost is 0.
        const int pays = multiplier * slot.point;
        slots[index]->SetData(isFree ? Format("{0} ({1})", pays, TermHelper::Translate("ui/free"))
                                     : Format("{0}", pays),
                              isFree, slot.point == LuckyWheelConfig::Jackpot);
    }
    const UIHalloweenRewardItem::Claim claim = [this](int step) { OnClickReward(step); };
    lastReward->SetData(ids.gacha, static_cast<int>(thresholds.size()) - 1, claim);
    rewardRow->SetData(claim);

    textMultiplier->SetText(Format("x{0}", multiplier));
    buttonMultiplier->node().SetActive(!spinning);
    // The full price even when the next spin is free, since the button that shows it is hidden
    // then. At x5, a `spinCost` of 10 gives 50.
    const BaseItem cost(ids.currency, multiplier * ids.spinCost);
    textSpin->SetText(Format("{0}", cost.Amount));
    // Exactly one of the spin, free-spin and skip buttons shows at a time: the skip button during
    // a spin, otherwise one of the other two by the free mark.
    buttonSpin->node().SetActive(!free && !spinning);
    // This only sets the button's state; `BeginSpin` checks the currency on its own.
    buttonSpin->SetActiveButton(OwnedOf(ids.currency) >= cost.Amount);
    buttonFreeSpin->node().SetActive(free && !spinning);
    buttonSkip->node().SetActive(spinning);
    textOwned->SetText(Format("{0}", OwnedOf(ids.currency)));
    RefreshBoosts(*festival);
}

// The ad boost has three faces: time left while it runs, a label while a video can be watched, and
// otherwise the wait until the next day. The label and the timer are switched together in each
// branch, so they never show at once.
void UIHalloweenLuckyWheelTab::RefreshBoosts(const FestivalController& festival) {
    const FestivalProgress& record = festival.UserData();
    const std::int64_t now = Progress::NowInSeconds();
    GameController* hub = Shortcut::Controller();
    const bool adBoost = festival.IsActiveBoostAds();
    if (adBoost) {
        goBoostAdsLabel->SetActive(false);
        boostTime->node().SetActive(true);
        // `timeBoostAds` is the moment the boost ends, in seconds, so the time left is its
        // distance from now.
        boostTime->SetTimeRemain(record.timeBoostAds - now, TimeRemainFormatType::AutoFullLong, true);
    } else if (hub && hub->GetAds(festival.Ids().boostAds).CanShowAds()) {
        goBoostAdsLabel->SetActive(true);
        boostTime->node().SetActive(false);
    } else {
        goBoostAdsLabel->SetActive(false);
        boostTime->node().SetActive(true);
        const std::int64_t day = TimeManager::SecondsPerDay;
        // Integer division rounds down to the start of the day. With a day of 86400 and now at
        // 200000, that is 172800, and the next day is 59200 seconds away. Exactly at a day's
        // start, the wait is a full day.
        boostTime->SetTimeAvailableIn(now / day * day + day - now);
    }
    // Once the purchase boost is owned, the ad button disappears altogether.
    buttonBoostAds->node().SetActive(!record.isActiveBoostIAP);
    // Follows whether the ad boost is running, not whether a video is available.
    buttonBoostAds->SetActiveButton(adBoost);
    buttonBoostIAP->SetActiveButton(record.isActiveBoostIAP);
    boostFill->SetFillAmount(std::clamp(festival.GetFilAmountAds(), 0.f, 1.f));
}

void UIHalloweenShopTab::Init() {
    BaseTab::Init();
    buttonVipShop->AddListener(Callback<>(this, [this] {
        if (const FestivalController* festival = FindFestival(eventConfigType))
            OpenWindow(festival->Ids().vipShopWindow);
    }));
    const EventConfigType kind = eventConfigType;
    const FestivalController* festival = FindFestival(kind);
    // Read once here and handed to the items for good, unlike the bundles, which are looked up at
    // each use.
    const AdsType ads = festival ? festival->Ids().shopAds : AdsType::HalloweenShop;
    // Each item gets a function instead of a pointer, so it finds the bundle that exists when it
    // asks. The function captures only the kind and the index, and gives null when the festival is
    // missing or has fewer bundles.
    for (size_t index = 0; index < items.size(); ++index)
        items[index]->SetData(
            [kind, index]() -> EventBundleController* {
                FestivalController* live = FindFestival(kind);
                if (!live)
                    return nullptr;
                const std::vector<EventBundleController*> bundles = live->GetAllBundle();
                return index < bundles.size() ? bundles[index] : nullptr;
            },
            ads);
}

void UIHalloweenShopTab::Refresh() {
    BaseTab::Refresh();
    FestivalController* festival = FindFestival(eventConfigType);
    const size_t bundles = festival ? festival->GetAllBundle().size() : 0;
    for (size_t index = 0; index < items.size(); ++index) {
        // Views without a bundle are hidden and not refreshed, since their lookup would give null.
        items[index]->node().SetActive(index < bundles);
        if (index < bundles)
            items[index]->Refresh();
    }
}

void UIHalloweenShopTab::OnEnable() {
    BaseTab::OnEnable();
    // A bundle's state can change through a finished video as well as a purchase, so both redraw
    // the tab.
    for (const EventID id : {EventID::ShowAdsComplete, EventID::IAPPurchaseDone})
        EventDispatcher::RegisterListener(id, this, &UIHalloweenShopTab::OnRefreshEvent);
}

void UIHalloweenShopTab::OnDisable() {
    BaseTab::OnDisable();
    for (const EventID id : {EventID::ShowAdsComplete, EventID::IAPPurchaseDone})
        EventDispatcher::RemoveListener(id, this, &UIHalloweenShopTab::OnRefreshEvent);
}

void UIHalloweenExchangeShopTab::Init() {
    BaseTab::Init();
    const EventConfigType kind = eventConfigType;
    // The same lookup by kind and index as in the bundle shop: a cell asks for its item at each
    // use and gets null past the end of the list.
    for (size_t index = 0; index < cells.size(); ++index)
        cells[index]->SetData([kind, index]() -> DailyShopController* {
            FestivalController* festival = FindFestival(kind);
            if (!festival)
                return nullptr;
            const std::vector<DailyShopController*> items = festival->GetAllExchangeShop();
            return index < items.size() ? items[index] : nullptr;
        });
}

void UIHalloweenExchangeShopTab::Refresh() {
    BaseTab::Refresh();
    // Counts to the turn of the week, although the items sold by the day start over with the daily
    // change.
    timeRemain->SetTimeRefreshInWeek();
    FestivalController* festival = FindFestival(eventConfigType);
    const size_t items = festival ? festival->GetAllExchangeShop().size() : 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        cells[index]->node().SetActive(index < items);
        if (index < items)
            cells[index]->Refresh();
    }
}

void HalloweenWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    // Comes after the base call, so the wheel is selected whatever tab was open before.
    SetTab(WheelTab);
}

void HalloweenWindow::Refresh() {
    WindowTab::Refresh();
    goTop->SetActive(tabIndex() == ShopTab || tabIndex() == ExchangeTab);
    const FestivalController* festival = FindFestival(eventConfigType);
    // The season's remaining time is -1 without an entry, so the countdown is held at 0.
    if (festival && timeRemain)
        timeRemain->SetTimeEndIn(std::max<std::int64_t>(festival->SeasonTimeRemain(), 0), TimeRemainFormatType::Auto2);
}

void HalloweenWindow::OnEnable() {
    WindowTab::OnEnable();
    // Keeps the countdown and the currency bar current when the window stays open into a new day.
    EventDispatcher::RegisterListener(EventID::NewDay, this, &HalloweenWindow::OnRefreshEvent);
}

void HalloweenWindow::OnDisable() {
    WindowTab::OnDisable();
    EventDispatcher::RemoveListener(EventID::NewDay, this, &HalloweenWindow::OnRefreshEvent);
}

void UIEventVipShopItem::OnCreate() {
    Component::OnCreate();
    // Registered once, and reads `_claim` and `_step` at the tap, so `SetData` can point the item
    // at another step without adding a listener. `_claim` is empty until then. The redraw follows
    // the claim so that the claimed mark appears.
    buttonClaim->AddListener(Callback<>(this, [this] {
        if (_claim)
            _claim(_step);
        Refresh();
    }));
}

void UIEventVipShopItem::SetData(ProcessType process, int step, Claim claim) {
    // All three fields are stored before `Refresh`, which reads the track and the step from them.
    _process = process;
    _step = step;
    _claim = std::move(claim);
    Refresh();
}

void UIEventVipShopItem::Refresh() {
    const ProcessController track(_process);
    const ProcessConfig* config = track.GetConfig(_step);
    if (!config)
        return;
    textTitle->SetText(TermHelper::Translate("event_game/vip_quest_desc", {config->point}));
    textProgress->SetText(Format("{0}/{1}", track.Point(), config->point));
    // With 20 points of 50 the text reads 20/50 and the bar 0.4. At 70 the text reads 70/50 while
    // the bar stops at 1. A step that asks for 0 points shows a full bar instead of dividing by
    // zero.
    fill->SetFillAmount(
        config->point > 0 ? std::min(static_cast<float>(track.Point()) / static_cast<float>(config->point), 1.f) : 1.f);
    rewards->SetData(config->rewards);
    const bool claimed = track.IsClaimed(_step);
    goClaimed->SetActive(claimed);
    buttonClaim->node().SetActive(!claimed);
    // A step not yet reached keeps its button in the inactive state; a claimed one loses it to the
    // mark above.
    buttonClaim->SetActiveButton(track.CanClaim(_step));
}

void HalloweenVipShopWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    const FestivalController* festival = FindFestival(eventConfigType);
    if (!festival)
        return;
    // Copied into a local so that the claim handlers hold the track's id by value; they are called
    // after this method has returned.
    const ProcessType vip = festival->Ids().vip;
    const int steps = static_cast<int>(ProcessController(vip).Thresholds().size());
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        // Items beyond the track's steps are hidden; the others redraw themselves after their
        // claim.
        items[index]->node().SetActive(index < steps);
        if (index < steps)
            items[index]->SetData(vip, index, [vip](int step) { ProcessController(vip).Claim(step); });
    }
}

void HalloweenBoostAdsWindow::OnCreate() {
    Window::OnCreate();
    // The video ends well after this call, so the callback tests a handle instead of relying on
    // `this`.
    const Ref<HalloweenBoostAdsWindow> self(this);
    const FestivalController* festival = FindFestival(eventConfigType);
    buttonAds->SetData(festival ? festival->Ids().boostAds : AdsType::HalloweenBoost, [self] {
        if (self)
            self->OnShowAdsComplete();
    });
}

void HalloweenBoostAdsWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    const FestivalController* festival = FindFestival(eventConfigType);
    GameController* hub = Shortcut::Controller();
    if (!festival || !hub)
        return;
    const AdsController& ads = hub->GetAds(festival->Ids().boostAds);
    // Missing ad settings or a missing record count as 0. With a limit of 3 and 1 watched, 2
    // remain; the result is held at 0 if the count exceeds the limit. It is worked out only on
    // showing, which suffices because the window closes after each video.
    const int limit = ads.Config() ? ads.Config()->limit : 0;
    const int watched = ads.UserData() ? ads.UserData()->value : 0;
    textRemaining->SetText(TermHelper::Remaining(Format("{0}", std::max(limit - watched, 0))));
}

void HalloweenBoostAdsWindow::OnShowAdsComplete() {
    // The boost is booked before the window closes. Without a festival nothing is booked, but the
    // window closes all the same.
    if (FestivalController* festival = FindFestival(eventConfigType))
        festival->OnBoostAdWatched();
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(windowID());
}

void HalloweenBoostIAPWindow::OnCreate() {
    Window::OnCreate();
    buttonBuy->AddListener(Callback<>(this, [this] {
        const FestivalController* festival = FindFestival(eventConfigType);
        PurchaseService* purchase = Shortcut::Purchase();
        // Nothing is requested once the boost is owned. This only starts the purchase; its outcome
        // reaches the window through `IAPPurchaseDone`.
        if (festival && purchase && !festival->UserData().isActiveBoostIAP)
            purchase->RequestBuyProduct(festival->Ids().boostPackage);
    }));
}

void HalloweenBoostIAPWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

void HalloweenBoostIAPWindow::OnEnable() {
    Window::OnEnable();
    // The event comes for any purchase, not just this package. That does no harm, as `Refresh`
    // reads ownership from the record.
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &HalloweenBoostIAPWindow::OnPurchaseDone);
}

void HalloweenBoostIAPWindow::OnDisable() {
    Window::OnDisable();
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &HalloweenBoostIAPWindow::OnPurchaseDone);
}

void HalloweenBoostIAPWindow::Refresh() {
    const FestivalController* festival = FindFestival(eventConfigType);
    if (!festival)
        return;
    const IAPPackageID package = festival->Ids().boostPackage;
    // A package without a shop entry leaves the reward list as it was.
    if (const ShopItemConfig* config = Progress::config()->Shop().GetIAPConfig(package))
        rewards->SetData(config->rewards);
    const PurchaseService* purchase = Shortcut::Purchase();
    // Without the purchase service the price is left blank.
    textPrice->SetText(purchase ? purchase->GetLocalizedPrice(package) : std::string());
    const bool owned = festival->UserData().isActiveBoostIAP;
    // Once owned, the button gives way to the mark that says so.
    buttonBuy->node().SetActive(!owned);
    goOwned->SetActive(owned);
}

// The Christmas classes add no code or fields, but each is a type of its own and so has its own
// line. `eventConfigType` starts as Halloween in the shared bases, so a Christmas screen shows its
// festival only through the value that field is given.
REGISTER_COMPONENT(UILuckyWheelItem);
REGISTER_COMPONENT(UIHalloweenRewardItem);
REGISTER_COMPONENT(UIHalloweenRewardCellRow);
REGISTER_COMPONENT(UIHalloweenLuckyWheelTab);
REGISTER_COMPONENT(UIChristmasLuckyWheelTab);
REGISTER_COMPONENT(UIHalloweenShopTab);
REGISTER_COMPONENT(UIHalloweenExchangeShopTab);
REGISTER_COMPONENT(HalloweenWindow);
REGISTER_COMPONENT(ChristmasWindow);
REGISTER_COMPONENT(UIEventVipShopItem);
REGISTER_COMPONENT(HalloweenVipShopWindow);
REGISTER_COMPONENT(ChristmasVipShopWindow);
REGISTER_COMPONENT(HalloweenBoostAdsWindow);
REGISTER_COMPONENT(ChristmasBoostAdsWindow);
REGISTER_COMPONENT(HalloweenBoostIAPWindow);
REGISTER_COMPONENT(ChristmasBoostIAPWindow);

} // namespace ostrabay

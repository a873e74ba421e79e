/*
 * Draws the roguelike mode's card, its tabbed menu and the attack-boost window, and turns taps
 * into window requests, purchases and ad results. The mode's state stays in the controller, which
 * is fetched through RoguelikeHome at each use and checked for null before it is read. A Refresh
 * redraws a page in full, while a one-second routine keeps the time left up to date as long as a
 * boost runs. The main page also redraws on the RefreshRoguelikeWindow event, and takes its wave
 * count and house bonus from RoguelikeMenuLink, whose entries may be unset.
 */
#include "roguelike/menu/RoguelikeMenu.h"

#include "data/ids/FeatureType.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "online/cloud/GameLogin.h"
#include "online/leaderboard/LeaderBoardWindow.h"
#include "online/leaderboard/LeaderboardController.h"
#include "roguelike/boost/BoostIndicator.h"
#include "roguelike/menu/RoguelikeController.h"
#include "roguelike/menu/RoguelikeMenuLink.h"
#include "services/ads/AdsController.h"
#include "services/ads/UIButtonAds.h"
#include "shop/purchase/PurchaseService.h"
#include "shop/window/ShopWindow.h"
#include "state/clock/TimeManager.h"
#include "state/hub/GameController.h"
#include "state/progress/ModeProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

// Looked up on every call and never cached, so a routine or callback that runs later gets the
// controller of that moment, or null.
RoguelikeController* RoguelikeHome() {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->Roguelike() : nullptr;
}

namespace {

// Without a UI manager the request is dropped silently.
void Open(WindowID id) {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(id);
}

} // namespace

// -- The card --------------------------------------------------------------------------------------------------

void UIRougelike::OnCreate() {
    UIModeCard::OnCreate();
    buttonClick->AddListener({this, &UIRougelike::OnClick});
}

void UIRougelike::Refresh() {
    const bool open = FeaturedTypeExtension::IsUnlockFeature(FeatureType::Rougelike, false);
    // The lock and the floor text are opposites: one is on exactly when the other is off.
    goLock->SetActive(!open);
    textLock->node().SetActive(!open);
    if (!open)
        textLock->SetText(FeaturedTypeExtension::GetNotiFeatureUnlock(FeatureType::Rougelike));
    const RoguelikeController* home = RoguelikeHome();
    textWave->node().SetActive(open);
    // Set even while the node is hidden; with no controller the card falls back to floor 1.
    textWave->SetText(TermHelper::Translate("roguelike/card_floor", {home ? home->Floor() : 1}));
}

// Refresh only shows the lock and leaves the button listening, so the unlock check here is what
// keeps a locked card from opening the menu.
void UIRougelike::OnClick() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (FeaturedTypeExtension::IsUnlockFeature(FeatureType::Rougelike, true))
        Open(WindowID::RougelikeMenu);
}

// -- The menu --------------------------------------------------------------------------------------------------

void RougelikeMenuWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    // Each showing starts on page 0, whichever page was open before.
    SetTab(0);
}

// Pages other than the rankings switch at once. For index 2 the current page stays while the
// checks run, and OpenRanking switches later or not at all, so a caller can't count on the page
// having changed when this returns.
void RougelikeMenuWindow::SetTab(int index) {
    if (index != RankingTab) {
        WindowTab::SetTab(index);
        return;
    }
    if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::Ranking, true))
        return;
    OpenRanking();
}

Task<> RougelikeMenuWindow::OpenRanking() {
    if (!co_await Shared<GameLogin>().Rankings().MayOpenRanking())
        co_return;
    // Calls the base class directly: this class's own SetTab would start the ranking checks again
    // instead of switching.
    WindowTab::SetTab(RankingTab);
}

// -- The main page ---------------------------------------------------------------------------------------------

void UIMainRoguelikeTab::OnCreate() {
    BaseTab::OnCreate();
    buttonStart->AddListener({this, [] {
                                  Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
                                  Open(WindowID::RougelikeFloor);
                              }});
    buttonBoost->AddListener({this, [] {
                                  Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
                                  Open(WindowID::RougelikeBoost);
                              }});
}

// Registering here and removing in OnDisable ties the event to the time the page is enabled.
// Events posted while it is disabled are missed, which the Refresh in OnShow makes up for.
void UIMainRoguelikeTab::OnEnable() {
    BaseTab::OnEnable();
    EventDispatcher::RegisterListener(EventID::RefreshRoguelikeWindow, this, &UIMainRoguelikeTab::OnRefreshEvent);
}

void UIMainRoguelikeTab::OnDisable() {
    EventDispatcher::RemoveListener(EventID::RefreshRoguelikeWindow, this, &UIMainRoguelikeTab::OnRefreshEvent);
    BaseTab::OnDisable();
}

void UIMainRoguelikeTab::OnShow(const std::any& showParam) {
    BaseTab::OnShow(showParam);
    Refresh();
}

// Without a controller or saved progress the page keeps what it last showed.
void UIMainRoguelikeTab::Refresh() {
    BaseTab::Refresh();
    RoguelikeController* home = RoguelikeHome();
    RoguelikeProgress* progress = RoguelikeController::UserData();
    if (!home || !progress)
        return;
    const RoguelikeMenuLink& link = Shared<RoguelikeMenuLink>();
    textWave->SetText(TermHelper::Translate("ui/floor", {home->Floor()}));
    // The entry is tested before it is called, because calling an empty std::function throws. When
    // it is unset the row is hidden and its old content left alone.
    goRewards->SetActive(static_cast<bool>(link.waveCount));
    if (link.waveCount)
        rewards->SetData(home->PreviewReward(link.waveCount(home->Floor())));
    ShowBoost();
    const int streak = progress->WinStreak();
    // Only x changes, so the bar grows in width; reading the whole scale first keeps y and z as
    // they were.
    Vec3 scale = imageWinStreak->node().localScale();
    scale.x = home->WinStreakFill();
    imageWinStreak->node().SetLocalScale(scale);
    // A streak of 3 lights markers 0, 1 and 2; a streak of 0 lights none, and one longer than the
    // row lights them all.
    for (int i = 0; i < static_cast<int>(highLightWinStreak.size()); ++i)
        highLightWinStreak[i]->SetActive(i < streak);
    textHPBonus->node().SetActive(static_cast<bool>(link.houseHPBonus));
    if (link.houseHPBonus)
        textHPBonus->SetText(RoguelikeController::HouseHPBonusText(link.houseHPBonus(streak)));
}

// Shows at most one of three nodes: Bought and CanWatch share textBoost, Running has the countdown
// and Later the wait until the day ends.
void UIMainRoguelikeTab::ShowBoost() {
    const RoguelikeController* home = RoguelikeHome();
    if (!home)
        return;
    const RoguelikeController::BoostState state = home->GetBoostState();
    using S = RoguelikeController::BoostState;
    textBoost->SetActive(state == S::Bought || state == S::CanWatch);
    timeBoost->node().SetActive(state == S::Running);
    timeRemainAds->node().SetActive(state == S::Later);
    imageProcessAds->SetFillAmount(home->GetFilAmountAds());
    if (state == S::Running) {
        timeBoost->SetText(Roguelike::FormatBoostTime(home->BoostRemaining()));
        // Several refreshes can come during one boost; the guard keeps them from starting a second
        // countdown beside the first.
        if (!_countDown.isRunning())
            _countDown = CountDown();
    } else if (state == S::Later) {
        if (const TimeManager* time = Shortcut::Time())
            timeRemainAds->SetTimeAvailableIn(time->TimeRemainOfDaySeconds());
    }
}

Routine UIMainRoguelikeTab::CountDown() {
    for (;;) {
        co_await DelayRealtime(1);
        // Fetched again after each wait, since the hub may have gone in the meantime.
        const RoguelikeController* home = RoguelikeHome();
        if (!home || home->GetBoostState() != RoguelikeController::BoostState::Running)
            break;
        timeBoost->SetText(Roguelike::FormatBoostTime(home->BoostRemaining()));
        imageProcessAds->SetFillAmount(home->GetFilAmountAds());
    }
    // Reached once the boost no longer runs, to swap the countdown for the node of the new state.
    // With no controller it changes nothing.
    ShowBoost();
}

// -- The shop page ---------------------------------------------------------------------------------------------

void UIShopRougelike::Refresh() {
    BaseTab::Refresh();
    timeRemain->SetTimeRefreshInWeek();
    const RoguelikeController* home = RoguelikeHome();
    const int count = home ? home->ShopItemCount() : 0;
    // The number of cells is fixed by the layout. With six cells and four items, cells 4 and 5 are
    // hidden.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[i]->node().SetActive(i < count);
        // The cell gets a function to look its item up, not a pointer, so it finds the current
        // controller each time and gets null when there is none.
        if (i < count)
            items[i]->SetData([i]() -> DailyShopController* {
                const RoguelikeController* current = RoguelikeHome();
                return current ? current->ShopItem(i) : nullptr;
            });
    }
}

// -- The rankings page ----------------------------------------------------------------------------------------

void UIRougelikeLeaderboardTab::OnEnable() {
    BaseTab::OnEnable();
    _show = Show();
}

// Fills the board a tenth of a second after the page is enabled. The callback closes the whole
// menu, not just this page; it finds the window by id when called and does nothing if the menu or
// the UI manager is gone.
Routine UIRougelikeLeaderboardTab::Show() {
    co_await Delay(0.1);
    leaderboard->SetData(LeaderboardType::RogueLike, [] {
        if (UIManager* ui = Shortcut::UI())
            if (Window* menu = ui->GetWindow(WindowID::RougelikeMenu))
                menu->OnClickButtonClose();
    });
}

// -- The boost window ------------------------------------------------------------------------------------------

void RoguelikeBoostWindow::OnCreate() {
    Window::OnCreate();
    buttonIAP->AddListener({this, &RoguelikeBoostWindow::OnClickIAP});
    buttonAds->SetData(AdsType::RoguelikeBoost, [this] { ShowAdsComplete(); });
}

void RoguelikeBoostWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // Stays true from the first showing on; until then ShowAdsComplete ignores ad results.
    _shown = true;
    Refresh();
}

// Also called from outside, by the shop hook that RoguelikeMenuServices registers, so it must work
// at times other than a showing.
void RoguelikeBoostWindow::Refresh() {
    const RoguelikeController* home = RoguelikeHome();
    GameController* hub = Shortcut::Controller();
    if (!home || !hub)
        return;
    textLimit->SetText(hub->GetAds(AdsType::RoguelikeBoost).GetLimit());
    const PurchaseService* purchase = Shortcut::Purchase();
    // Without a purchase service the label shows the service's not-found price text.
    textIAP->SetText(purchase ? purchase->GetLocalizedPrice(RoguelikeController::PackageID)
                              : std::string(PurchaseService::notFoundPrice));
    buttonIAP->SetActiveButton(!home->IsBoostBought());
    buttonAds->OnRefresh();
    ShowState();
    if (home->GetBoostState() == RoguelikeController::BoostState::Running && !_countDown.isRunning())
        _countDown = CountDown();
}

// CanWatch and Later have no case of their own, so both read as boost_off.
void RoguelikeBoostWindow::ShowState() {
    const RoguelikeController* home = RoguelikeHome();
    if (!home)
        return;
    switch (home->GetBoostState()) {
    case RoguelikeController::BoostState::Bought: textState->SetTerm("roguelike/boost_bought"); break;
    case RoguelikeController::BoostState::Running:
        textState->SetText(
            TermHelper::Translate("roguelike/boost_running", {Roguelike::FormatBoostTime(home->BoostRemaining())}));
        break;
    default: textState->SetTerm("roguelike/boost_off"); break;
    }
}

Routine RoguelikeBoostWindow::CountDown() {
    for (;;) {
        co_await DelayRealtime(1);
        const RoguelikeController* home = RoguelikeHome();
        if (!home)
            co_return;
        // Drawn before the test, so the tick that finds the boost over still replaces the last
        // countdown text with the new state.
        ShowState();
        if (home->GetBoostState() != RoguelikeController::BoostState::Running)
            co_return;
    }
}

// Checks the purchase again by itself, so a tap after the boost was bought sends no second
// request.
void RoguelikeBoostWindow::OnClickIAP() {
    const RoguelikeController* home = RoguelikeHome();
    if (!home || home->IsBoostBought())
        return;
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(RoguelikeController::PackageID);
    // Shows the state right after the request; a purchase that completes later redraws the window
    // through refreshRoguelikeBoost.
    Refresh();
}

void RoguelikeBoostWindow::ShowAdsComplete() {
    RoguelikeController* home = RoguelikeHome();
    if (!_shown || !home)
        return;
    // The controller is told first, so Refresh reads the state after the ad and can start the
    // countdown if the boost now runs.
    home->OnBoostAdWatched();
    Refresh();
}

REGISTER_COMPONENT(UIRougelike);
REGISTER_COMPONENT(RougelikeMenuWindow);
REGISTER_COMPONENT(UIMainRoguelikeTab);
REGISTER_COMPONENT(UIShopRougelike);
REGISTER_COMPONENT(UIRougelikeLeaderboardTab);
REGISTER_COMPONENT(RoguelikeBoostWindow);

} // namespace ostrabay

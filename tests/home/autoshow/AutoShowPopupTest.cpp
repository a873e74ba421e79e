/*
 * Checks which windows the home screen opens by itself and in what order. The first tests ask the
 * controller for the day's list, which depends on the config, on how often a window was shown and
 * on the player's progress. The later ones drive the real UI: returning to home opens the first
 * window, and closing it hands on to the next. The controller's counts last for the day, while the
 * UI keeps its own set of windows opened in this run.
 */
#include "app/Game.h"
#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "data/home/AutoShowPopupConfigAsset.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "home/autoshow/AutoShowPopupController.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

namespace AutoShow = AutoShowPopupController;
using testing::ElementsAre;

class AutoShowPopupTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        log.TakeErrors();
    }

    AutoShowPopupConfigAsset& config() { return Progress::config()->Get<AutoShowPopupConfigAsset>(); }
    // Opens the daily login feature from level 0, so that a new account qualifies for its window.
    void SetLoginOpen() {
        FeaturedUnlockConfig& rule = Progress::config()->Get<FeatureConfig>().features[FeatureType::DailyLogin];
        rule.isActive = true;
        rule.level = 0;
    }
    // A screen opened and closed over home: the home screen comes back and takes the day's windows in hand.
    void ComeBackHome(UIManager& ui) {
        ui.RequestOpenWindow(WindowID::CampaignWindow);
        Step();
        ui.RequestHideWindow(WindowID::CampaignWindow);
        RunFor(1);
    }
};

TEST_F(AutoShowPopupTest, ConfiguredWindowsFillTheListInOrderThenTheSoonestEvents) {
    // The braces replace the whole config, so fields not named here return to their defaults and
    // nothing shipped remains.
    config() = {.countWindowShow = 2,
                .sortWindowIDs = {WindowID::Tower, WindowID::Rates, WindowID::Shop},
                .eventWindowIDs = {WindowID::EventHero, WindowID::EventNewbie}};
    // Fixes the time left for each event: three hours for EventHero and one hour for the other.
    Shared<AutoShow::EventTimes>().remain = [](WindowID window) {
        return window == WindowID::EventHero ? 3 * 3600.f : 3600.f;
    };
    // Two places and three configured windows: the first two fill the list, and neither Shop nor
    // an event gets in.
    EXPECT_THAT(AutoShow::GetWindowCanShow(), ElementsAre(WindowID::Tower, WindowID::Rates));

    config().countWindowShow = 3;
    config().sortWindowIDs = {WindowID::Tower};
    // Tower takes one of three places and the events fill the rest. EventNewbie, with one hour
    // left, comes before EventHero with three, although the config names them the other way round.
    EXPECT_THAT(AutoShow::GetWindowCanShow(), ElementsAre(WindowID::Tower, WindowID::EventNewbie, WindowID::EventHero));

    Progress::data()->account.isShowRateStore = true;
    EXPECT_THAT(AutoShow::GetWindowCanShow(), ElementsAre(WindowID::Tower, WindowID::EventNewbie, WindowID::EventHero))
        << "no rating request without its window";
}

TEST_F(AutoShowPopupTest, AWindowPopsUpOnceADayAndTheLoginOnlyWhileUnclaimed) {
    SetLoginOpen();
    config() = {.countWindowShow = 2, .sortWindowIDs = {WindowID::DailyLogin, WindowID::Tower}};
    EXPECT_THAT(AutoShow::GetWindowCanShow(), ElementsAre(WindowID::DailyLogin, WindowID::Tower));
    AutoShow::ShowWindow(WindowID::Tower);
    Progress::data()->dailyLogin.isClaimed = true;
    // Both windows drop out for different reasons: Tower was shown today and the login is claimed.
    EXPECT_TRUE(AutoShow::GetWindowCanShow().empty());
    AutoShow::NewDay();
    // The new day clears the shown count but not isClaimed, which is why the login stays out.
    EXPECT_THAT(AutoShow::GetWindowCanShow(), ElementsAre(WindowID::Tower));
}

TEST_F(AutoShowPopupTest, ALostBattleLetsTheLoopOfferPopUpAgainAndNoOtherWindow) {
    UIManager* ui = GameManager::Ins()->UI();
    // Both windows get the same marks, a count of 1 and an entry in windowOpened, so that a reset
    // reaching too far would show on Tower.
    for (const WindowID window : {WindowID::LoopOffer, WindowID::Tower}) {
        AutoShow::ShowWindow(window);
        ui->windowOpened.insert(window);
    }
    AutoShow::ResetLoopOfferWindow();
    EXPECT_EQ(AutoShow::GetUserData(WindowID::LoopOffer)->value, 0);
    EXPECT_FALSE(ui->windowOpened.contains(WindowID::LoopOffer));
    EXPECT_EQ(AutoShow::GetUserData(WindowID::Tower)->value, 1);
    EXPECT_TRUE(ui->windowOpened.contains(WindowID::Tower));
}

TEST_F(AutoShowPopupTest, TheHomeScreenOpensTheDaysWindowsOneAfterAnother) {
    config() = {.countWindowShow = 2, .sortWindowIDs = {WindowID::SettingsWindow, WindowID::Mail}};
    UIManager* ui = GameManager::Ins()->UI();
    ComeBackHome(*ui);
    // login is the settings window here, the first in the configured order.
    Window* login = ui->GetWindow(WindowID::SettingsWindow);
    ASSERT_TRUE(login && login->IsOpen());
    login->OnClickButtonClose();
    // The next window does not open within the close call itself; it needs frames to run.
    RunFor(1);
    Window* mail = ui->GetWindow(WindowID::Mail);
    ASSERT_TRUE(mail && mail->IsOpen());
    mail->OnClickButtonClose();
    RunFor(1);
    EXPECT_EQ(ui->GetTopWindowID(), WindowID::Home);
}

TEST_F(AutoShowPopupTest, AWindowTheHomeScreenAlreadyShowedInThisRunIsPassedOverForTheNext) {
    config() = {.countWindowShow = 2, .sortWindowIDs = {WindowID::SettingsWindow, WindowID::Mail}};
    UIManager* ui = GameManager::Ins()->UI();
    // Opened by hand before the home screen's turn, so the window is already known to this run
    // when the queue reaches it.
    ui->RequestOpenWindow(WindowID::SettingsWindow);
    Step();
    ui->RequestHideWindow(WindowID::SettingsWindow);
    ComeBackHome(*ui);
    EXPECT_FALSE(ui->GetWindow(WindowID::SettingsWindow)->IsOpen());
    EXPECT_TRUE(ui->GetWindow(WindowID::Mail)->IsOpen());
    EXPECT_EQ(AutoShow::GetUserData(WindowID::SettingsWindow)->value, 1) << "counted all the same";
}

TEST_F(AutoShowPopupTest, ARedrawOfTheMainMenuTakesUpAQueueThatStalled) {
    config() = {.countWindowShow = 2, .sortWindowIDs = {WindowID::SettingsWindow, WindowID::Mail}};
    UIManager* ui = GameManager::Ins()->UI();
    // ComeBackHome is not used because its full second would run past the frame in which the
    // settings window opens.
    ui->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    ui->RequestHideWindow(WindowID::CampaignWindow);
    Window* settings = ui->GetWindow(WindowID::SettingsWindow);
    // Steps one frame at a time to stop exactly at that frame, and gives up after 120.
    for (int frame = 0; frame < 120 && !settings->IsOpen(); ++frame)
        Step();
    ASSERT_TRUE(settings->IsOpen());
    // Closed in the frame it opened, too soon after it for its closing to start the next.
    settings->OnClickButtonClose();
    RunFor(1);
    Window* mail = ui->GetWindow(WindowID::Mail);
    // Confirms that the queue has really stalled; otherwise the check after the event would prove
    // nothing.
    ASSERT_FALSE(mail->IsOpen());
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    RunFor(1);
    EXPECT_TRUE(mail->IsOpen());
}

TEST_F(AutoShowPopupTest, TheLoginThatPopsUpClaimsTheDayAsItClosesAndHandsOnToTheNext) {
    SetLoginOpen();
    config() = {.countWindowShow = 2, .sortWindowIDs = {WindowID::DailyLogin, WindowID::Mail}};
    UIManager* ui = GameManager::Ins()->UI();
    ComeBackHome(*ui);
    Window* login = ui->GetWindow(WindowID::DailyLogin);
    ASSERT_TRUE(login && login->IsOpen());
    // Read before the close, because closing the login is what claims the day and pays.
    const int coins = Progress::data()->inventory().GetQuantity(RewardID::Coin, 0);
    login->OnClickButtonClose();
    RunFor(1);
    EXPECT_TRUE(Progress::data()->dailyLogin.isClaimed);
    EXPECT_GT(Progress::data()->inventory().GetQuantity(RewardID::Coin, 0), coins);
    // The claim brings up the reward window, which has to go before the queue moves on.
    ui->RequestHideWindow(WindowID::Reward);
    RunFor(1);
    Window* mail = ui->GetWindow(WindowID::Mail);
    ASSERT_TRUE(mail && mail->IsOpen()) << "the next window of the day";
    mail->OnClickButtonClose();
    RunFor(1);
    EXPECT_EQ(ui->GetTopWindowID(), WindowID::Home);
}

} // namespace
} // namespace ostrabay

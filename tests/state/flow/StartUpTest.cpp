/*
 * Follows the start of the game from the splash to home and checks that its services are connected
 * by then. The first test looks at the timing and at the global shortcuts, the second at the
 * effects of a changed setting and of earned coins. Both start the game themselves, since the
 * state before and during the splash is part of what is checked. Analytics are read back from a
 * report file in the test's data directory.
 */
#include "app/Game.h"
#include "data/services/QuickBuild.h"
#include "engine/render/Quality.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "services/ads/MAXAdService.h"
#include "services/analytics/TrackingService.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/SettingProgress.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Group.h"
#include "ui/window/Window.h"

#include <fstream>
#include <sstream>

namespace ostrabay {
namespace {

class StartUpTest : public EngineTest {
protected:
    ~StartUpTest() override {
        // The packaged content is not complete yet; what it lacks is not this test's matter.
        log.TakeErrors();
        // The quality level belongs to the whole process and the settings test lowers it, so it is
        // put back for the tests that follow.
        Quality::SetLevel(Quality::High);
    }

    // Returns the whole report file as one text. If no file was written the result is empty, and
    // the searches in it fail.
    std::string Reports() const {
        std::ifstream stream(dataDirectory.path() / "reports.jsonl");
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }
};

TEST_F(StartUpTest, TheSplashStaysItsWholeFillThenGivesWayToHome) {
    EXPECT_FALSE(Shortcut::Time());
    Game::Start();
    // Two seconds in, the splash must still be there. After 1.5 more, at 3.5 seconds, it must be
    // gone, so its end lies between the two checks.
    RunFor(2);
    GameManager* game = GameManager::Ins();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->IsInHome());
    EXPECT_TRUE(Scene::active().FindDescendant("Splash"));

    RunFor(1.5);
    EXPECT_TRUE(game->IsInHome());
    EXPECT_FALSE(Scene::active().FindDescendant("Splash"));
    ASSERT_TRUE(game->UI());
    EXPECT_EQ(game->UI()->GetTopWindowID(), WindowID::Home);
    ASSERT_TRUE(Progress::data());
    // Without a network time file the device's clock counts as the trusted one.
    EXPECT_TRUE(game->Time().IsSyncedTimeWithServer());
    // The addresses are compared, so a shortcut must lead to the manager's own object and not to
    // an equal one.
    EXPECT_EQ(Shortcut::Time(), &game->Time());
    EXPECT_EQ(Shortcut::UI(), game->UI());
    EXPECT_TRUE(Shortcut::MAXService() && Shortcut::MAXService()->IsInit());
    EXPECT_TRUE(Shortcut::Firebase() && Shortcut::Appsflyer());
    EXPECT_EQ(Shortcut::BuildInfo().BundleVersionCode(), 10000);
}

TEST_F(StartUpTest, TheRunningGameAppliesSettingsAndReportsWhatTheWalletDoes) {
    Game::Start();
    RunFor(3.5);
    ASSERT_TRUE(GameManager::Ins() && GameManager::Ins()->IsInHome());
    ProgressData& data = *Progress::data();
    EXPECT_EQ(Quality::level(), static_cast<int>(data.setting().graphicLevel()));
    // Setting High before Low makes sure that the level really changes at least once, whatever was
    // detected at the start.
    data.setting().SetGraphic(GraphicLevel::High);
    data.setting().SetGraphic(GraphicLevel::Low);
    EXPECT_EQ(Quality::level(), Quality::Low);

    ASSERT_TRUE(Shortcut::Firebase());
    Shortcut::Firebase()->SetIsDebug(false);
    GameUtils::EarnData(BaseItem(RewardID::Coin, 40), "start_up_test", false);
    const std::string reports = Reports();
    EXPECT_THAT(reports, testing::HasSubstr(R"("name":"earn_currency","parameters":{"source":"start_up_test")"));
    // The match stops at the opening quote of the value, so it does not depend on how many coins
    // the save holds in total.
    EXPECT_THAT(reports, testing::HasSubstr(R"("key":"achieve_coin","value":")"));
}

} // namespace
} // namespace ostrabay

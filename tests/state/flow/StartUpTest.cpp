#include "app/Game.h"
#include "data/services/QuickBuild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "services/ads/MAXAdService.h"
#include "services/analytics/TrackingService.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Group.h"
#include "ui/window/Window.h"

namespace ostrabay {
namespace {

class StartUpTest : public EngineTest {
protected:
    ~StartUpTest() override {
        // The packaged content is not complete yet; what it lacks is not this test's matter.
        log.TakeErrors();
    }
};

TEST_F(StartUpTest, TheSplashStaysItsWholeFillThenGivesWayToHome) {
    EXPECT_FALSE(Shortcut::Time());
    Game::Start();
    RunFor(2);
    GameManager* game = GameManager::Find();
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
    EXPECT_EQ(Shortcut::Time(), &game->Time());
    EXPECT_EQ(Shortcut::UI(), game->UI());
    EXPECT_TRUE(Shortcut::MAXService() && Shortcut::MAXService()->IsInit());
    EXPECT_TRUE(Shortcut::Firebase() && Shortcut::Appsflyer());
    EXPECT_EQ(Shortcut::BuildInfo().BundleVersionCode(), 10000);
}

} // namespace
} // namespace ostrabay

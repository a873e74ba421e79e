// The debug window's bar in a plain run: hidden at start, shown once tester mode is switched on, without a restart.
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "fixtures/HomeGameTest.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Window.h"

namespace ostrabay {
namespace {

class DebugTogglesTest : public HomeGameTest {};

TEST_F(DebugTogglesTest, ThePlainRunsBarStartsHiddenAndTesterModeShowsIt) {
    Window* debug = Shortcut::UI()->debugWindow();
    ASSERT_TRUE(debug);
    Node* bar = debug->node().Find("dbgBar");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->activeSelf());
    Shared<GameSetup>().TurnOnDebug();
    EXPECT_TRUE(bar->activeSelf());
}

} // namespace
} // namespace ostrabay

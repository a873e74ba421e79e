// The debug marks on developer objects, and the debug window, which a plain run does not build at all: tester mode
// switched on later shows the one and builds the other, without a restart.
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

TEST_F(DebugTogglesTest, MarkedObjectsStartHiddenInAPlainRunAndTesterModeShowsThoseThatStillExist) {
    constexpr std::string_view Marked = R"(<rect>
  <rect id="desk" component="EnableOnDebug"/>
  <rect id="phone" component="EnableOnMobileDebug"/>
  <rect id="editor" component="DestroyOnMobile"/>
</rect>)";
    Node& marked = Build(Marked);
    Node& gone = Build(Marked);
    Step();
    for (const char* name : {"desk", "phone"})
        EXPECT_FALSE(marked.Find(name)->activeSelf()) << name;
    EXPECT_EQ(marked.Find("editor"), nullptr) << "an editor's object outside the editor";
    gone.Destroy();
    Step();

    Shared<GameSetup>().TurnOnDebug();
    for (const char* name : {"desk", "phone"})
        EXPECT_TRUE(marked.Find(name)->activeSelf()) << name;
}

TEST_F(DebugTogglesTest, APlainRunHasNoDebugWindowUntilTesterModeBuildsItWithItsBarShown) {
    UIManager& ui = *Shortcut::UI();
    EXPECT_EQ(ui.debugWindow(), nullptr);
    EXPECT_EQ(ui.GetWindow(WindowID::Debug), nullptr);
    Shared<GameSetup>().TurnOnDebug();
    Step();
    Window* debug = ui.debugWindow();
    ASSERT_TRUE(debug);
    EXPECT_TRUE(debug->IsOpen());
    Node* bar = debug->node().Find("dbgBar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->activeInHierarchy());
}

} // namespace
} // namespace ostrabay

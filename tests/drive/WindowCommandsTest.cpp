/*
 * Checks the commands that deal with windows: until, tap, screen and monkey. The fixture supplies
 * two small window templates, builds a canvas with a UI manager of its own and brings up Home, so
 * each test starts with Home open and Shop one tap away. Taps and listings use shot pixels, while
 * the templates use canvas units of half that size.
 */
#include "drive/Driver.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::HasSubstr;

std::string Answer(Driver& driver, std::string_view line) {
    const std::optional<Json> answer = driver.Run(line);
    return answer ? answer->Dump() : "none";
}

// A home screen with a shop button, and a shop whose close button lies under a covering banner.
struct WindowCommandsTest : testing::Test {
    WindowCommandsTest() {
        // Both buttons carry the same id on purpose: a path then needs an index to reach the
        // second, as in openShop[1].
        Content::Put("ui/drive/Home.xml", R"(
            <image anchor="fill" sprite="kit/white" component="Window">
              <button id="openShop" position="0 300" size="300 160" text="Shop"/>
              <button id="openShop" position="0 -300" size="300 160" text="Shop"/>
            </image>)");
        // The last image has the same centre as the covered button and is larger, 300 against 200,
        // and it comes later in the canvas, so it lies on top and takes the tap.
        Content::Put("ui/drive/Shop.xml", R"(
            <image anchor="fill" sprite="kit/white" component="Window">
              <button id="buttonClose" position="0 0" size="200"/>
              <button id="hidden" position="0 400" size="200" active="false"/>
              <button id="covered" position="0 -400" size="200"/>
              <image position="0 -400" size="300" sprite="kit/white"/>
            </image>)");
        UISetting setting;
        setting.groups[GroupID::Overlay] = {WindowID::Debug, WindowID::Reward, WindowID::BuyItem, WindowID::Tutorial,
                                            WindowID::Noti};
        // Listed, as the manager expects, but not built: so are the game's own windows, which the game started
        // beside this screen asks of this manager when the monkey presses its buttons.
        setting.groups[GroupID::Home] = {WindowID::Home, WindowID::Shop};
        // Windows already in one of the two groups are skipped, so that none is listed twice.
        for (const WindowID window : EnumValues<WindowID>())
            if (std::ranges::find(setting.groups[GroupID::Home], window) == setting.groups[GroupID::Home].end() &&
                std::ranges::find(setting.groups[GroupID::Overlay], window) == setting.groups[GroupID::Overlay].end())
                setting.groups[GroupID::Home].push_back(window);
        setting.windows = {{WindowID::Home, "ui/drive/Home"}, {WindowID::Shop, "ui/drive/Shop"}};
        Node& canvas = Node::Create("canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        UIManager& ui = canvas.AddComponent<UIManager>();
        // Setup and PrepareHome are tasks that may need a frame to get done. Each is held in a
        // local and given one before the next step relies on its result.
        Task<> setup = ui.Setup(setting);
        driver.StepFrames(1);
        Task<> home = ui.PrepareHome();
        driver.StepFrames(1);
        ui.OnEnterHome();
        Window* homeWindow = ui.GetWindow(WindowID::Home);
        // Either button opens Shop, so a tap on the second works as well as one on the first. The
        // manager is also named as the listener's owner, since the callback holds a reference to
        // it.
        for (Node* button : homeWindow->node().ChildrenCopy())
            button->GetComponentInChildren<Button>()->onClick.Add(&ui, [&ui] { ui.RequestOpenWindow(WindowID::Shop); });
    }

    // As a member it is built before the constructor's body, which needs a running game to step.
    Driver driver{{}};
};

TEST_F(WindowCommandsTest, TapsANodeByWindowAndIdAndRefusesHiddenOrCoveredOnes) {
    EXPECT_EQ(Answer(driver, "until Home 1"), R"({"ok":true})");
    // Nothing has pressed a button yet, so the wait has to run out.
    EXPECT_THAT(Answer(driver, "until Shop 0.5"),
                HasSubstr(R"("ok":false,"command":"until Shop 0.5","error":"Shop did not open within 0.5 s")"));
    // The answer says where the tap went, for a script that clicks the same place in a real window.
    EXPECT_EQ(Answer(driver, "tap Home/openShop[1]"), R"({"ok":true,"x":270,"y":630})");
    EXPECT_EQ(Answer(driver, "until Shop 1"), R"({"ok":true})");
    // Shop is open during these taps, so Home's button lies behind it. The others are an inactive
    // node, one under the banner, a window that does not exist and an id that Shop does not have.
    for (const char* wrong :
         {"tap Shop/hidden", "tap Shop/covered", "tap Home/openShop", "tap Nowhere/x", "tap Shop/x[2]"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
    // The button sits in the middle of the canvas, which is 540 / 2 = 270 and 960 / 2 = 480 in the
    // shot.
    EXPECT_EQ(Answer(driver, "tap Shop/buttonClose"), R"({"ok":true,"x":270,"y":480})");
    EXPECT_EQ(Shortcut::UI()->stack(), std::vector<WindowID>{WindowID::Home});
}

TEST_F(WindowCommandsTest, TheScreenListsOpenWindowsTextsAndPressableButtonsInShotPixels) {
    const std::string answer = Answer(driver, "screen");
    EXPECT_THAT(answer, HasSubstr(R"("windows":["Home"])"));
    EXPECT_THAT(answer, HasSubstr(R"("texts":["Shop","Shop"])"));
    // 540 x 960: the canvas is half size, and y runs down from the top.
    EXPECT_THAT(answer, HasSubstr(R"({"x":270,"y":330,"path":"Home/openShop"})"));
    // The button is 300 units below the centre, which is 150 pixels, so 480 + 150 = 630; the first
    // one lies as far above, at 480 - 150 = 330.
    EXPECT_THAT(answer, HasSubstr(R"({"x":270,"y":630,"path":"Home/openShop[1]"})"));
}

TEST_F(WindowCommandsTest, TheMonkeyPressesButtonsAndNeverQuits) {
    // Taken beforehand, so that only errors logged during the monkey's presses count.
    const int errors = Log::errorCount();
    EXPECT_THAT(Answer(driver, "monkey 30"), HasSubstr(R"("ok":true)"));
    EXPECT_EQ(Log::errorCount(), errors);
    EXPECT_TRUE(Shortcut::UI()->GetWindow(WindowID::Home) != nullptr);
}

} // namespace
} // namespace ostrabay

/*
 * Builds whole pieces of the UI kit from templates and checks them as a player would meet them.
 * The galleries are drawn at each supported screen size and tested for readability. The other
 * tests follow a popup's entrance, the binding and clicking of a window's controls, and the error
 * that a bad template gives.
 */
#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/ScreenCheck.h"

#include <cstdlib>

namespace ostrabay {
namespace {

// A window as the game writes them: its fields bind to the ids of the controls inside the popup.
struct NoticeProbe : Component {
    Ref<Label> textMessage;
    Ref<Button> buttonNo;
    Ref<Button> buttonYes;
    FIELDS(NoticeProbe, textMessage, buttonNo, buttonYes)
};
// Lets a template name this type in its component attribute, as the popup in the binding test
// does.
REGISTER_COMPONENT(NoticeProbe);

// Draws the kit's galleries on the screens that the game must hold. With OSTRABAY_GALLERY_DIR set, the frames are
// kept there as PNGs to be looked at.
struct GalleryTest : CanvasFixture, testing::WithParamInterface<const char*> {};

TEST_P(GalleryTest, DrawsReadablyOnEveryScreen) {
    for (const ScreenSize screen : SupportedScreens) {
        // Replaces the size set by the fixture, so ToPixel does not hold in this test.
        Shared<Screen>().FitWindow(screen.width, screen.height);
        Node& canvas = BuildCanvas("");
        Instantiate(std::string("ui/gallery/") + GetParam(), &canvas);
        // Half a second is enough for a popup's entrance, so the capture shows the gallery at
        // rest.
        RunFor(0.5);
        const std::string name = fmt::format("{}_{}x{}", GetParam(), screen.width, screen.height);
        ExpectReadable(canvas, name);
        CaptureScreen(name);
        // The old canvas goes before the next size is set, so that two galleries never share a
        // frame.
        canvas.Destroy();
        Step();
    }
}

// Each name completes both a template path, such as ui/gallery/Kit, and the name of the capture.
INSTANTIATE_TEST_SUITE_P(Galleries, GalleryTest, testing::Values("Kit", "KitPopup", "Scripts", "Controls"));

TEST_F(CanvasFixture, APopupPopsInOverADimmingThatFadesIn) {
    Node& root = BuildCanvas("<popup text='Notice'><text style='body' text='Hello'/></popup>");
    Node& panel = *root.FindDescendant("popupPanel");
    auto& dim = root.FindDescendant("popupDim")->RequireComponent<Image>();
    // 184 of 255, about 0.72: the opacity at which the dimming comes to rest.
    const float alpha = 0xb8 / 255.f;
    Step();
    // One frame in, the panel is still clearly smaller than its full size and the dimming is below
    // half of its final strength.
    EXPECT_LT(panel.localScale().x, 0.9f);
    EXPECT_LT(dim.color().a, alpha / 2);
    // The entrance must finish although game time stands still, so a popup can open over a paused
    // game.
    Time::SetTimeScale(0);
    RunFor(0.5);
    EXPECT_NEAR(panel.localScale().x, 1, 1e-4);
    EXPECT_NEAR(dim.color().a, alpha, 1e-3);

    // Each showing pops again, from the same dimming.
    root.SetActive(false);
    root.SetActive(true);
    RunFor(0.5);
    EXPECT_NEAR(dim.color().a, alpha, 1e-3);
    Time::SetTimeScale(1);
}

TEST_F(CanvasFixture, AWindowOfTheKitBindsItsControlsAndTerms) {
    Content::Put("terms/en/test.txt", "test/notice = Notice\ntest/yes = Yes\ntest/no = No\n");
    Node& root = BuildCanvas(R"(
        <popup component="NoticeProbe" title="test/notice">
          <column gap="32">
            <text id="textMessage" style="body"/>
            <row gap="24">
              <button id="buttonNo" style="blue" term="test/no"/>
              <button id="buttonYes" style="gold" term="test/yes"/>
            </row>
          </column>
        </popup>)");
    auto& window = *root.GetComponentInChildren<NoticeProbe>();
    // The buttons have no text of their own: the words come from the terms put above.
    EXPECT_EQ(window.buttonYes->node().GetComponentInChildren<Label>()->text(), "Yes");
    EXPECT_EQ(window.buttonNo->node().GetComponentInChildren<Label>()->text(), "No");
    window.textMessage->SetText("Leave the battle?");
    int clicks = 0;
    window.buttonYes->onClick.Add(&window, [&] { ++clicks; });
    // The panel grows as it pops in and its buttons with it, so their corners are read only when
    // it is at rest.
    RunFor(0.5);
    const auto corners = window.buttonYes->node().RequireComponent<RectTransform>().worldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the button. It is
    // used as a point in canvas units, which Tap turns into pixels.
    Tap((Vec2(corners[0]) + Vec2(corners[2])) / 2.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasFixture, ABrokenTemplateGivesOneErrorWithItsFileAndPlace) {
    for (const char* bad : {"<button style='gold' text='Go' sprite='kit/nothing'/>", "<slot rarity='gold'/>",
                            "<bar value='full'/>", "<popup><text style='shout'/></popup>"}) {
        try {
            Build(std::string("<canvas>\n") + bad + "</canvas>");
            // Reached only if nothing was thrown. It records the failure and goes on, so the
            // remaining templates are still tried.
            ADD_FAILURE() << bad;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("test.xml:2")) << bad;
        }
    }
}

} // namespace
} // namespace ostrabay

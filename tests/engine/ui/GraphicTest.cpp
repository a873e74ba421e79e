/*
 * Checks the controls that draw: labels that follow the language, puppets that play clips, and
 * images, groups, buttons and masks as pixels in a captured frame. The scenes are built from
 * markup in canvas units. At turns such a point into a pixel of the capture, so the expected
 * places can be read straight from the positions and sizes in the markup.
 */
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/draw/FrameComposer.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PuppetGraphic.h"

namespace ostrabay {
namespace {

using Pixel = Bitmap::Pixel;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct GraphicTest : CanvasFixture {
    // Frame pixels for canvas units; rows count from the top in a bitmap.
    static Pixel At(const Bitmap& frame, Vec2 canvasPoint) {
        const Vec2 pixel = ToPixel(canvasPoint);
        // The canvas counts y from the bottom, hence the flip: y = 50 is 25 pixels up, which is
        // row 960 - 1 - 25 = 934.
        return frame.At(static_cast<int>(pixel.x), frame.height - 1 - static_cast<int>(pixel.y));
    }
};

TEST_F(GraphicTest, ALabelBoundToATermFollowsTheLanguageWhileEnabled) {
    Content::Put("terms/en/test.txt", "test/yes = Yes\ntest/no = No\n");
    Content::Put("terms/vi/test.txt", "test/yes = Có\ntest/no = Không\n");
    Node& root = BuildCanvas(R"(<text id="yes" term="test/yes"/><text id="name" text="&lt;b&gt;Ann" literal="true"/>)");
    auto& yes = Find<Label>(root, "yes");
    EXPECT_EQ(yes.text(), "Yes");
    Shared<Localization>().SetLanguage("Vietnamese");
    EXPECT_EQ(yes.text(), "Có");

    // While disabled the label misses the change and keeps its old words; enabling it reads the
    // term again.
    yes.SetEnabled(false);
    Shared<Localization>().SetLanguage("English");
    EXPECT_EQ(yes.text(), "Có");
    yes.SetEnabled(true);
    EXPECT_EQ(yes.text(), "Yes");

    yes.SetTerm("test/no");
    EXPECT_EQ(yes.text(), "No");
    // Setting plain text ends the tie to the term, so the next change of language leaves it alone.
    yes.SetText("Plain");
    Shared<Localization>().SetLanguage("Vietnamese");
    EXPECT_EQ(yes.text(), "Plain");

    // A player's name shows its tags as written.
    const auto layout = Find<Label>(root, "name").layout();
    // The markup's entities stand for "<b>Ann": three characters of tag and three of name. Read as
    // a tag, it would leave only three.
    EXPECT_EQ(layout->characterCount(), 6);
}

TEST_F(GraphicTest, APuppetPlaysItsClipAnnouncesEventsAndCompletes) {
    // The lid's clip has one event at time 0 and one half way, so the test sees whether the very
    // first moment is announced too.
    Content::Put("puppets/test/chest.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <metadata>
          <clip name="open" duration="0.5"><track part="lid" rotate="0:0 0.5:-60"/>
            <event time="0" name="start"/><event time="0.25" name="opened"/></clip>
          <clip name="idle" duration="0.2"><track part="lid" y="0:0 0.2:2"/><event time="0.1" name="tick"/></clip>
        </metadata>
        <rect width="100" height="60" y="40" fill="#a52"/>
        <g data-part="lid"><rect width="100" height="40" fill="#c73"/></g></svg>)");
    Node& root = BuildCanvas(R"(<puppet id="chest" puppet="puppets/test/chest" clip="idle" size="200"/>)");
    auto& chest = Find<PuppetGraphic>(root, "chest");
    std::string heard;
    chest.onEvent.Add(&chest, [&](const std::string& name) { heard += name + " "; });
    chest.onComplete.Add(&chest, [&] { heard += "done "; });
    // The idle clip repeats every 0.2 s with its event at 0.1, so 0.4 s hold the two at 0.1 and
    // 0.3. A repeating clip never reports that it is done.
    RunFor(0.4);
    EXPECT_EQ(heard, "tick tick ");
    EXPECT_TRUE(chest.isPlaying());

    heard.clear();
    // The false asks for a single run: both events come, then the completion, and the puppet stops
    // playing.
    chest.Play("open", false);
    RunFor(1);
    EXPECT_EQ(heard, "start opened done ");
    EXPECT_FALSE(chest.isPlaying());
    EXPECT_THROW(chest.Play("dance"), std::invalid_argument);

    EXPECT_THAT([&] { BuildCanvas("\n<puppet puppet='puppets/test/chest' clip='dance'/>"); },
                ThrowsMessage<ContentError>(HasSubstr("test.xml:2")));
}

TEST_F(GraphicTest, TheCanvasDrawsFillsGroupsGreyButtonsAndLiftedControls) {
    Node& root = BuildCanvas(R"(
        <image anchor="fill" color="#000000"/>
        <image id="bar" anchor="bottomLeft" pivot="0 0" size="400 100" color="#ff0000" type="Filled"
               fillAmount="0.5"/>
        <image id="dial" anchor="bottomLeft" pivot="0 0" position="0 200" size="200 200" color="#00ff00"
               type="Filled" fillMethod="Radial" fillAmount="0.25"/>
        <rect component="CanvasGroup" alpha="0.5" anchor="fill">
          <image anchor="bottomLeft" pivot="0 0" position="0 500" size="200 100" color="#0000ff"/>
        </rect>
        <button id="spent" anchor="bottomLeft" pivot="0 0" position="0 700" size="200 100" color="#ff0000"
                interactable="false"/>
        <rect component="RectMask" anchor="bottomLeft" pivot="0 0" position="600 0" size="100 100">
          <image component="SortingOverride" order="1" anchor="bottomLeft" pivot="0 0" size="300 300"
                 color="#00ffff"/>
        </rect>
        <image anchor="bottomLeft" pivot="0 0" position="600 0" size="300 50" color="#ffffff"/>)");
    (void)root;
    const Bitmap frame = OffscreenDisplay::Capture();
    // The bar is 400 wide and half filled, so red ends at x = 200. The point at 300 below shows
    // the black background.
    EXPECT_EQ(At(frame, {100, 50}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(frame, {300, 50}), (Pixel{0, 0, 0, 255}));
    // A quarter clockwise from the top: the top-right quarter.
    EXPECT_EQ(At(frame, {150, 350}), (Pixel{0, 255, 0, 255}));
    // The dial covers x from 0 to 200 and y from 200 to 400, with its centre at (100, 300). This
    // point lies in its top left quarter and the next in its bottom right, both still empty.
    EXPECT_EQ(At(frame, {50, 350}), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(At(frame, {150, 250}), (Pixel{0, 0, 0, 255}));
    // Full blue at the group's alpha of 0.5 over black is 127.5, and the 2 allows for rounding.
    EXPECT_NEAR(At(frame, {100, 550}).b, 128, 2);
    // The button's colour is pure red, so equal red and green show that the disabled state took
    // its hue away. The lower bound tells it from the black behind it.
    const Pixel grey = At(frame, {100, 750});
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_GT(grey.r, 40);
    // Drawn above the later sibling, and beyond its mask.
    EXPECT_EQ(At(frame, {650, 25}), (Pixel{0, 255, 255, 255}));
    // The mask ends at x = 700 and y = 100, but the image inside it reaches 900 and 300, and its
    // sorting override frees it from the clipping.
    EXPECT_EQ(At(frame, {850, 250}), (Pixel{0, 255, 255, 255}));
}

} // namespace
} // namespace ostrabay

/*
 * Checks how anchors, pivots, size deltas, rotation and scale turn into corners in world space,
 * and how a canvas converts between its own units, the world and screen pixels. The tests build a
 * canvas from markup, read corners or sizes, and compare them with known points. Corners run from
 * the bottom left over top left and top right to the bottom right. They are read again after each
 * change, with no frame in between, since they have to follow at once.
 */
#include "engine/ui/RectTransform.h"
#include "engine/core/Error.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFixture.h"

namespace ostrabay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct RectTransformTest : CanvasFixture {};

// Compares x and y only and ignores z. Each message adds the other coordinate, so that a failure
// shows the whole point.
void ExpectNear(Vec3 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "y " << actual.y;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "x " << actual.x;
}

TEST_F(RectTransformTest, TheCanvasKeepsTheReferenceSizeOnEveryShape) {
    struct Case {
        int width, height;
        Vec2 canvas;
    };
    // The scale is the smaller of width / 1080 and height / 1920, so the canvas never falls below
    // 1080 x 1920 and grows in one direction only. For 768 x 1024 that is 1024 / 1920 = 0.533, and
    // 768 / 0.533 gives a width of 1440.
    for (const Case& each : {Case{540, 960, {1080, 1920}}, Case{1080, 2520, {1080, 2520}},
                             Case{1440, 1920, {1440, 1920}}, Case{768, 1024, {1440, 1920}}}) {
        Shared<Screen>().FitWindow(each.width, each.height);
        Node& root = BuildCanvas("<rect id='top' anchor='topStretch' size='0 200'/>");
        const auto& canvas = root.RequireComponent<Canvas>();
        EXPECT_NEAR(canvas.size().x, each.canvas.x, 0.5f) << each.width << "x" << each.height;
        EXPECT_NEAR(canvas.size().y, each.canvas.y, 0.5f) << each.width << "x" << each.height;
        // An edge anchored to the top reaches the top of any screen.
        ExpectNear(Find(root, "top").worldCorners()[1], {0, canvas.size().y});
        EXPECT_NEAR(canvas.CanvasToScreen(canvas.size()).y, static_cast<float>(each.height), 0.5f);
        // The canvas has to be gone before the window changes for the next case.
        root.Destroy();
        Step();
    }
}

TEST_F(RectTransformTest, AnchorsPivotsAndSizeDeltasPlaceTheRectangle) {
    Node& root = BuildCanvas(R"(
        <rect id="box" anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="100 200" size="400 300">
          <rect id="inset" anchorMin="0 0" anchorMax="1 1" size="-40 -20"/>
          <rect id="corner" anchorMin="1 1" anchorMax="1 1" pivot="1 1" position="-10 -10" size="50 60"/>
          <rect id="half" anchorMin="0 0" anchorMax="0.5 1" pivot="0 0.5" size="0 0"/>
        </rect>)");
    const auto corners = [&](std::string_view path) { return Find(root, path).worldCorners(); };
    ExpectNear(corners("box")[0], {100, 200});
    ExpectNear(corners("box")[2], {500, 500});
    // On stretched anchors the size is added to the parent's: 400 - 40 by 300 - 20, centred,
    // leaves 20 free at the sides and 10 at top and bottom.
    ExpectNear(corners("box/inset")[0], {120, 210});
    ExpectNear(corners("box/inset")[2], {480, 490});
    // Anchor and pivot are both the top right corner, so the position is the inset from the
    // parent's corner at 500, 500.
    ExpectNear(corners("box/corner")[2], {490, 490});
    ExpectNear(corners("box/corner")[0], {440, 430});
    // The anchors span half the width, 200 of 400, and a size of zero adds nothing. Its right side
    // is at 100 + 200.
    ExpectNear(corners("box/half")[3], {300, 200});

    // Resizing the parent carries the stretched child along.
    Find(root, "box").SetSizeDelta({600, 300});
    // The box now ends at 100 + 600 = 700, and the inset keeps its 20 from that edge.
    ExpectNear(corners("box/inset")[2], {680, 490});
    ExpectNear(corners("box/corner")[2], {690, 490});
    EXPECT_EQ(Find(root, "box/half").size(), Vec2(300, 300));
    Find(root, "box").SetAnchoredPosition({0, 0});
    ExpectNear(corners("box/corner")[2], {590, 290});
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndMirroring) {
    Node& root = BuildCanvas(R"(
        <rect id="turned" anchor="bottomLeft" position="500 500" size="200 100" pivot="0 0" rotation="90"/>
        <rect id="mirrored" anchor="bottomLeft" position="500 500" size="200 100" pivot="0 0" scale="-1 1"/>)");
    const auto turned = Find(root, "turned").worldCorners();
    ExpectNear(turned[0], {500, 500});
    // A quarter turn anticlockwise about the pivot takes the far corner from (200, 100) to (-100,
    // 200), relative to 500, 500.
    ExpectNear(turned[2], {400, 700});
    const auto mirrored = Find(root, "mirrored").worldCorners();
    ExpectNear(mirrored[2], {300, 600});
    // Corners keep their names from the unscaled rectangle: the bottom right one now lies to the
    // left of the pivot.
    ExpectNear(mirrored[3], {300, 500});
}

TEST_F(RectTransformTest, TheCameraConvertsWhenWorldUnitsDifferFromCanvasUnits) {
    Node& root = Build("<canvas unitScale='0.01' position='5 0 0'><rect id='dot' anchor='bottomLeft' "
                       "position='540 960' size='10'/></canvas>");
    const auto& canvas = root.RequireComponent<Canvas>();
    const Vec3 world = Find(root, "dot").node().position();
    // 540 canvas units at a scale of 0.01 are 5.4 world units, added to the canvas's own position
    // of 5.
    EXPECT_NEAR(world.x, 5 + 5.4f, 1e-4);
    EXPECT_NEAR(world.y, 9.6f, 1e-4);
    EXPECT_NEAR(canvas.WorldToScreen(world).x, 270, 1e-3);
    EXPECT_NEAR(canvas.WorldToCanvas(world).y, 960, 1e-3);
    // Goes the opposite way, from the pixel of the dot back to its place in the world. One pixel
    // is two canvas units here, so 540, 960 is pixel 270, 480.
    const Vec3 back = canvas.ScreenToWorld({270, 480});
    EXPECT_NEAR(back.x, world.x, 1e-4);
    EXPECT_NEAR(back.y, world.y, 1e-4);
    EXPECT_NEAR(canvas.screenFromWorld().Apply(Vec2(world)).y, 480, 1e-3);
}

TEST_F(RectTransformTest, BadPlacementsAreErrorsAtTheirLine) {
    for (const char* bad : {"<rect anchor='middle'/>", "<rect size='wide'/>", "<row padding='1 2 3'/>",
                            "<image sprite='test/none'/>", "<column gap='x'/>"})
        EXPECT_THAT([&] { BuildCanvas(std::string("\n") + bad); }, ThrowsMessage<ContentError>(HasSubstr("test.xml:2")))
            << bad;
}

} // namespace
} // namespace ostrabay

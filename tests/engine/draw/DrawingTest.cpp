/*
 * Checks how pictures, shapes and text reach the screen. Most tests put SVG or PNG text into the
 * content store, load it as a sprite, record shapes into the fixture's draw list and then read
 * single pixels or the draw call count from a captured frame. Rectangles in the list have y going
 * up from the bottom, while bitmap rows count from the top. The list keeps its shapes after a
 * capture, so a test that wants a fresh picture must clear it first.
 */
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/draw/FrameComposer.h"
#include "engine/draw/SvgDocument.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "support/EngineTest.h"

#include <fstream>
#include <iterator>

namespace ostrabay {
namespace {

using Pixel = Bitmap::Pixel;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class DrawingTest : public EngineTest, public Object {
protected:
    static Sprite Make(const std::string& name, const std::string& inside, const std::string& attributes = "") {
        Content::Put("art/test/" + name + ".svg", "<svg viewBox='0 0 40 20' " + attributes + ">\n" + inside + "</svg>");
        return Sprite::Load("test/" + name);
    }

    // A frame of 90 x 120 pixels.
    Bitmap Capture() {
        // 90 by 120 is 3:4, a shape the screen accepts without bars, so list coordinates and frame
        // pixels match one to one.
        Shared<Screen>().FitWindow(90, 120);
        auto& pass = Shared<FrameComposer>().onDrawCanvas;
        // A test may capture several times. Without this, each capture would leave one more
        // handler behind and the list would be drawn repeatedly.
        pass.Clear();
        pass.Add(this, [this](const GlFramebuffer& frame) { Shared<DrawListRenderer>().Draw(list, frame); });
        return OffscreenDisplay::Capture();
    }

    DrawList list;
};

TEST_F(DrawingTest, ASpriteKnowsItsSizeAndSlicesWithoutDrawing) {
    const Sprite sprite = Make("panel", "", "data-slice='1 2 3 4'");
    EXPECT_EQ(sprite.size(), Vec2(40, 20));
    EXPECT_EQ(sprite.slice(), (SpriteSlice{1, 2, 3, 4}));
    EXPECT_EQ(Sprite::Find("test/panel"), sprite);
    EXPECT_THAT(Sprite::KeysOf("test"), testing::Contains("test/panel"));
    EXPECT_FALSE(Sprite::Find("test/missing"));
    EXPECT_FALSE(Sprite::FromText("test/missing").has_value());
}

TEST_F(DrawingTest, APngSpriteIsItsPixelsAndIsDrawnUpright) {
    Bitmap pixels(2, 2);
    pixels.At(0, 0) = pixels.At(1, 0) = Red;
    pixels.At(0, 1) = pixels.At(1, 1) = Blue;
    const TemporaryDirectory folder;
    pixels.SavePng(folder.path() / "flag.png");
    // Binary mode keeps the PNG's bytes as they are on platforms that translate line ends.
    std::ifstream file(folder.path() / "flag.png", std::ios::binary);
    Content::Put("art/test/photo.png", std::string(std::istreambuf_iterator<char>(file), {}));
    Content::Put("art/test/broken.png", "not a picture");

    const Sprite photo = Sprite::Load("test/photo");
    EXPECT_EQ(photo.size(), Vec2(2, 2));
    // The broken picture is listed too: listing keys does not decode the files, so the fault shows
    // only on loading.
    EXPECT_THAT(Sprite::KeysOf("test"), testing::IsSupersetOf({"test/photo", "test/broken"}));
    EXPECT_THAT([] { Sprite::Load("test/broken"); }, ThrowsMessage<ContentError>(HasSubstr("art/test/broken.png")));
    list.AddSprite({}, photo, {0, 0, 90, 120});
    const Bitmap frame = Capture();
    // Rows 20 and 100 lie well away from the seam at row 60, where scaling 2 pixels up to 120
    // could blend the colours.
    EXPECT_EQ(frame.At(45, 20), Red);
    EXPECT_EQ(frame.At(45, 100), Blue);
}

TEST_F(DrawingTest, WhatTheRasteriserWouldIgnoreIsAnErrorWithItsPlace) {
    // The last two are a reference to an id that does not exist and a group that uses itself,
    // which would never end if it were followed.
    for (const char* inside : {"<clipPath/>", "<g><mask/></g>", "<text>a</text>", "<use href='#nothing'/>",
                               "<g id='a'><use href='#a'/></g>"})
        EXPECT_THAT([&] { Make("bad", inside); }, ThrowsMessage<ContentError>(HasSubstr("art/test/bad.svg:2")))
            << inside;
    // Borders of 30 and 30 add up to 60, more than either side of the 40 by 20 picture.
    EXPECT_THROW(Make("bad", "", "data-slice='30 0 30 0'"), ContentError);
}

TEST_F(DrawingTest, UsesGradientsAndNestedOpacityAreDrawnAsSvgMeansThem) {
    // The uses stand before the definitions they refer to, so references must be resolved over the
    // whole document and not in reading order.
    const Sprite sprite = Make("rich", R"x(
        <use href="#box" color="#ff0000"/>
        <g opacity="0.5"><use href="#box" x="10" color="#0000ff" opacity="0.5"/></g>
        <rect x="20" width="20" height="20" fill="url(#down)"/>
        <defs>
          <rect id="box" width="10" height="20" fill="currentColor"/>
          <linearGradient id="down" x1="0" y1="0" x2="0" y2="1">
            <stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#ffffff"/>
          </linearGradient>
        </defs>)x");
    // The 40 by 20 view box is doubled, so pixel (30, 20) is the point (15, 10), inside the second
    // box. Its alpha is 0.5 * 0.5 * 255, about 64. Pixel (60, 20) is halfway down the gradient,
    // about 128.
    const Bitmap bitmap = RasterizeSvg(sprite.source().svg, 80, 40);
    EXPECT_EQ(bitmap.At(10, 20), Red);
    EXPECT_NEAR(bitmap.At(30, 20).a, 64, 2);
    EXPECT_NEAR(bitmap.At(60, 20).g, 128, 8);
}

TEST_F(DrawingTest, SpritesAreUprightTintedGreyedAndClipped) {
    const Sprite flag =
        Make("flag", "<rect width='40' height='10' fill='#f00'/><rect y='10' width='40' height='10' fill='#00f'/>");
    // An empty sprite draws a plain rectangle in the tint. The black ground makes the half
    // transparent red below come out as 128.
    list.AddSprite({.tint = Color::Black}, {}, {0, 0, 90, 120});
    list.AddSprite({}, flag, {0, 80, 40, 40});
    list.AddSprite({.grey = true}, flag, {50, 80, 40, 40});
    list.AddSprite({.clip = Rect{0, 0, 20, 40}, .tint = {1, 1, 1, 0.5f}}, flag, {0, 0, 40, 40});

    // Row 10 is about y = 110, in the upper half of the flag that spans 80 to 120, hence red. Row
    // 90 is about y = 30, the upper half of the clipped flag, whose right half from x = 20 on
    // stays black.
    const Bitmap frame = Capture();
    EXPECT_EQ(frame.At(20, 10), Red);
    EXPECT_EQ(frame.At(20, 30), Blue);
    EXPECT_EQ(frame.At(70, 10).r, frame.At(70, 10).b);
    EXPECT_GT(frame.At(70, 10).r, 50);
    EXPECT_NEAR(frame.At(10, 90).r, 128, 2);
    EXPECT_EQ(frame.At(30, 90).r, 0);
}

TEST_F(DrawingTest, ShapesThatShareATextureAndAClipAreDrawnInOneCall) {
    const Sprite red = Make("red", "<rect width='40' height='20' fill='#f00'/>");
    const Sprite blue = Make("blue", "<rect width='40' height='20' fill='#00f'/>");
    // The pictures alternate and plain and sliced shapes mix, so 100 shapes make one call only if
    // both pictures lie in the same texture.
    for (int row = 0; row < 50; ++row) {
        list.AddSprite({}, row % 2 ? red : blue, {0, static_cast<float>(row * 2), 45, 2});
        list.AddSliced({}, row % 2 ? blue : red, {45, static_cast<float>(row * 2), 45, 2});
    }
    Bitmap frame = Capture();
    EXPECT_EQ(Shared<DrawListRenderer>().drawCalls(), 1);
    EXPECT_EQ(frame.At(10, 119), Blue);
    EXPECT_EQ(frame.At(80, 119), Red);

    // These join the 100 shapes already in the list: the old run, the clipped shape and the
    // unclipped one after it make three calls.
    list.AddSprite({.clip = Rect{0, 0, 20, 20}}, red, {0, 0, 90, 120});
    list.AddSprite({}, blue, {0, 100, 10, 10});
    frame = Capture();
    EXPECT_EQ(Shared<DrawListRenderer>().drawCalls(), 3) << "a clip starts a run of its own";
}

// A shape that a later opaque picture covers whole is left out, which changes no pixel; whatever lets it show through
// keeps it. The shape under has a clip, so that it is a call of its own.
TEST_F(DrawingTest, WhatAnOpaquePictureCoversWhollyIsLeftOut) {
    const Sprite blue = Make("blue", "<rect width='40' height='20' fill='#00f'/>");
    const Sprite holed = Make("holed", "<rect width='20' height='20' fill='#00f'/>");
    struct Case {
        const char* cover;
        DrawState state;
        Sprite sprite;
        Rect rect;
        bool hides;
    };
    const Case cases[] = {
        {"opaque, over all of it", {}, blue, {0, 0, 90, 120}, true},
        {"opaque, under a clip that still holds it", {.clip = Rect{5, 5, 60, 60}}, blue, {0, 0, 90, 120}, true},
        {"translucent", {.tint = {1, 1, 1, 0.5f}}, blue, {0, 0, 90, 120}, false},
        {"added", {.additive = true}, blue, {0, 0, 90, 120}, false},
        {"a picture with a clear part", {}, holed, {0, 0, 90, 120}, false},
        {"turned", {.transform = Affine2::Rotation(5)}, blue, {-20, -20, 130, 160}, false},
        {"over only a part of it", {}, blue, {0, 0, 90, 30}, false},
        {"clipped to a part of it", {.clip = Rect{0, 0, 20, 120}}, blue, {0, 0, 90, 120}, false},
    };
    const auto under = [&] { list.AddSprite({.clip = Rect{10, 10, 40, 40}}, {}, {10, 10, 40, 40}); };
    for (const Case& each : cases) {
        list.Clear();
        list.AddSprite(each.state, each.sprite, each.rect);
        const Bitmap alone = Capture();
        list.Clear();
        under();
        list.AddSprite(each.state, each.sprite, each.rect);
        const Bitmap covered = Capture();
        EXPECT_EQ(Shared<DrawListRenderer>().drawCalls(), each.hides ? 1 : 2) << each.cover;
        // Where the cover hides nothing, the shape under may show, so the pixels are compared only
        // when it is left out.
        if (each.hides)
            EXPECT_EQ(covered.pixels, alone.pixels) << each.cover;
    }
    list.Clear();
    list.AddSprite({}, blue, {0, 0, 90, 120});
    under();
    Capture();
    EXPECT_EQ(Shared<DrawListRenderer>().drawCalls(), 2) << "what comes after the cover shows";
}

TEST_F(DrawingTest, NineSlicesKeepTheirBordersAndShrinkThemOnlyToFit) {
    const Sprite frame = Make("frame",
                              "<rect width='40' height='20' fill='#f00'/>"
                              "<rect x='6' y='6' width='28' height='8' fill='#00f'/>",
                              "data-slice='8 8 8 8'");
    list.AddSliced({}, frame, {0, 0, 90, 120});
    // The red edge is 6 wide inside a border of 8 that is not scaled, so x = 4 is red and x = 8 is
    // blue. Stretched as a whole, the edge would be 6 * 90 / 40 = 13.5 wide and x = 8 would be
    // red.
    const Bitmap picture = Capture();
    EXPECT_EQ(picture.At(4, 60), Red);
    EXPECT_EQ(picture.At(8, 60), Blue);
    EXPECT_EQ(picture.At(45, 111), Blue);
    EXPECT_EQ(picture.At(45, 116), Red);

    list.Clear();
    // Two borders of 8 do not fit into a width of 8, so both shrink to 4 and the middle column has
    // no width.
    list.AddSliced({}, frame, {0, 0, 8, 100});
    for (const DrawVertex& vertex : list.VerticesOf(std::get<DrawList::Triangles>(list.commands()[0].shape)))
        EXPECT_THAT(vertex.position.x, testing::AnyOf(0, 4, 8));
}

TEST_F(DrawingTest, TextHasItsOutlineAroundItAndCanBeRevealedByCharacter) {
    const auto countPixels = [&](int visibleCharacters, Pixel wanted) {
        list.Clear();
        list.AddText({}, TextLayout::Of("HH", {.size = 50}), {0, 0, 90, 120},
                     {Color::Rgb(0xff0000), Color::Rgb(0x0000ff), 3, 0, visibleCharacters});
        // Only exact matches count, so blended edge pixels are left out. The cast keeps the ratio
        // below from being an integer division.
        return static_cast<double>(std::ranges::count(Capture().pixels, wanted));
    };
    EXPECT_GT(countPixels(2, Red), 500);
    EXPECT_GT(countPixels(2, Blue), 300);
    EXPECT_NEAR(countPixels(1, Red) / countPixels(2, Red), 0.5, 0.1);
}

} // namespace
} // namespace ostrabay

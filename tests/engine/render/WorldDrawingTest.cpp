/*
 * Draws whole scenes off screen and checks pixels, triangle counts and draw calls. The helpers
 * place models, figures, a small island and the battle's camera; OffscreenDisplay::Capture then
 * draws a frame and returns it as a bitmap, after which the shared RenderStats holds that frame's
 * counts. A second fixture reduces the scene to a white card before a straight camera, where a
 * metre is 96 pixels. Bitmap rows count downwards from the top, whereas the camera's rectangle and
 * the canvas count upwards, so several checks turn y round.
 */
#include "engine/animation/Rig.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/draw/FrameComposer.h"
#include "engine/host/GlWindow.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/model/ModelLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Sea.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <ranges>

namespace ostrabay {
namespace {

using Pixel = Bitmap::Pixel;

class WorldDrawingTest : public EngineTest {
protected:
    WorldDrawingTest() { Shared<Screen>().FitWindow(540, 960); }
    // The quality level is static state that several tests change, so it is put back here and also
    // after a test that ended early.
    ~WorldDrawingTest() override { Quality::SetLevel(Quality::High); }

    // The turn is in degrees about the vertical axis, and the scale is the same along all three
    // axes.
    static ModelRenderer& Place(const std::string& model, Vec3 at, float turn = 0, float scale = 1) {
        Node& node = Node::Create(model);
        node.SetPosition(at);
        node.SetLocalEulerAngles({0, turn, 0});
        node.SetLocalScale(Vec3(scale));
        auto& renderer = node.AddComponent<ModelRenderer>();
        renderer.SetModel(model);
        return renderer;
    }

    // A figure is a placed model with a rig and a footprint. The footprint is more than
    // decoration: with 0 the renderer treats the model as scenery and keeps its detail in a wide
    // view, which the test of crowds makes use of.
    static ModelRenderer& Figure(const std::string& model, Vec3 at, float turn, const Color& cloth) {
        ModelRenderer& figure = Place(model, at, turn);
        Rig::Build(figure.node());
        figure.SetColor("cloth", cloth);
        figure.SetFootprint(0.45f);
        return figure;
    }

    // The battle's view: 38 degrees down from 50 m away, turned 315 degrees about the island.
    static Camera& BattleCamera() {
        Node& node = Node::Create("Main Camera");
        const float alpha = 38, radius = 50;
        // The 50 m are measured along the ground; the height is 50 * tan(38) = 39 m, which gives
        // the angle of 38 degrees when the camera looks at the origin.
        node.SetPosition(Math::AngleAxis(315, Math::Up) * Vec3(0, 0, -radius) +
                         Vec3(0, radius * std::tan(alpha * Math::DegToRad), 0));
        node.LookAt(Vec3(0));
        auto& camera = node.AddComponent<Camera>();
        camera.SetOrthographic(true);
        // Comes to 45 * 0.616 * 0.62, about 17.2, so the view is some 34 m high.
        camera.SetOrthographicSize(3 * 15 * std::sin(alpha * Math::DegToRad) * 0.62f);
        camera.SetClipPlanes(1, 200);
        return camera;
    }

    static void BuildIsland(int figures) {
        Node& sun = Node::Create("Sun");
        sun.SetEulerAngles({50, 80, 0});
        sun.AddComponent<Environment>();
        Node::Create("Sea").AddComponent<Sea>();
        Place("models/islands/sample", Vec3(0));
        Place("models/buildings/house", {2, 2.85f, 3}, 200);
        Place("models/buildings/house", {-6, 1, -4}, 30, 0.8f);
        Place("models/buildings/house", {6, 1, -6}, 120, 0.8f);
        for (const Vec3& at : {Vec3(-8, 1, 3), Vec3(9, 1, 2), Vec3(-3, 1, 8), Vec3(5, 2.85f, 5.5f)})
            Place("models/scenery/tree", at, at.x * 40);
        for (const Vec3& at : {Vec3(-12, 0.3f, -2), Vec3(11, 0.3f, -8), Vec3(0, 0.3f, -13.5f)})
            Place("models/scenery/palm", at, at.z * 30);
        for (const Vec3& at : {Vec3(-13, 0, 6), Vec3(13.5f, 0, 3), Vec3(7, 0, -12)})
            Place("models/scenery/rock", at, at.x * 20, 1.2f);
        const Color colors[] = {Color::Rgb(0x2f8fdc), Color::Rgb(0xe2493b), Color::Rgb(0x4fb33f), Color::Rgb(0x7a2638)};
        for (int i = 0; i < figures; ++i) {
            // Figures are dealt to four teams in turn. Within a team, i / 4 % 5 picks one of five
            // columns and i / 20 the row, so no two share a place. For 40 figures, the last is in
            // team 3 at x = 2, z = 0, before the spacing of 0.9 m.
            const int team = i % 4;
            const Vec3 centre = std::array{Vec3(-5, 1, 1), Vec3(1, 1, -6), Vec3(-2, 1, -1), Vec3(7, 1, 0)}[team];
            const float x = static_cast<float>(i / 4 % 5) - 2, z = static_cast<float>(i / 20) - 1;
            Figure(team % 2 == 0 ? "models/troops/swordsman" : "models/troops/body",
                   centre + Vec3(x * 0.9f, 0, z * 0.9f), 125.f + static_cast<float>(team * 12), colors[team]);
        }
    }

    // The picture is saved as well when OSTRABAY_SHOTS names a folder; without it the test touches
    // no file.
    static Bitmap Shot(const char* name) {
        const Bitmap shot = OffscreenDisplay::Capture();
        if (const char* folder = std::getenv("OSTRABAY_SHOTS"))
            shot.SavePng(std::filesystem::path(folder) / name);
        return shot;
    }
};

TEST_F(WorldDrawingTest, TheIslandStandsInTheSeaWithItsFiguresAndShadows) {
    BuildIsland(40);
    BattleCamera();
    Step(30);
    const Bitmap shot = Shot("island.png");
    // Deep sea at the top corner, grass at the centre.
    const Pixel sea = shot.At(20, 20), middle = shot.At(270, 480);
    EXPECT_GT(sea.b, sea.r + 40);
    EXPECT_GT(middle.g, middle.b);
    const RenderStats& stats = Shared<RenderStats>();
    // Asks for more than 150 triangles for each of the 40 figures, so a scene without them would
    // not pass by its low number of draw calls alone.
    EXPECT_GT(stats.triangles, 40 * 150);
    EXPECT_LT(stats.drawCalls, 30) << "figures are drawn in batches, one call for each model and palette";
    // Recorded properties go into the test report, where the counts can be followed even while
    // they stay within the bounds.
    RecordProperty("drawCalls", stats.drawCalls);
    RecordProperty("triangles", stats.triangles);
}

// A camera 10 m before a plain white card that fills half its height.
class FlatSceneTest : public WorldDrawingTest {
protected:
    // The view is 10 m high on 960 pixels, and the card of 4 by 5 m covers x from 78 to 462 and y
    // from 240 to 720. With its glow it comes out as pure white, so the tests can compare colours
    // directly.
    FlatSceneTest() {
        Content::Put("models/test/card.xml", "<model><box size='4 5 0.2' color='#ffffff' glow='1'/></model>");
        Node& node = Node::Create("camera");
        node.SetPosition({0, 0, -10});
        camera = &node.AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetBackground(Color::Black);
        card = &Place("models/test/card", Vec3(0));
    }

    // Both point to components on nodes of the scene and do not own them.
    Camera* camera;
    ModelRenderer* card;
};

TEST_F(FlatSceneTest, MaterialsTintFlashAndFadeAModel) {
    struct Case {
        Material material;
        Pixel expected;
    };
    // The card is white before a black background, so the results can be worked out: half an
    // overlay of blue leaves 255 * 0.5 = 128 of red and green, an alpha of 0.5 lets half the black
    // through, and red turned grey keeps 0.3 * 255, about 77.
    const Case cases[] = {
        {{}, {255, 255, 255, 255}},
        {{.color = Color::Rgb(0xff0000)}, {255, 0, 0, 255}},
        {{.overlay = Color::Rgb(0x0000ff), .overlayFade = 0.5f}, {128, 128, 255, 255}},
        {{.color = Color::White.WithAlpha(0.5f)}, {128, 128, 128, 255}},
        {{.color = Color::Rgb(0xff0000), .grey = true}, {77, 77, 77, 255}},
    };
    for (const Case& each : cases) {
        card->SetMaterial(each.material);
        const Pixel pixel = OffscreenDisplay::Capture().At(270, 480);
        EXPECT_NEAR(pixel.r, each.expected.r, 3);
        EXPECT_NEAR(pixel.g, each.expected.g, 3);
        EXPECT_NEAR(pixel.b, each.expected.b, 3);
    }
}

TEST_F(FlatSceneTest, EdgesAreSmoothedAboveTheLowestQuality) {
    // Upright edges could fall exactly between pixels and show no blending, so the card is turned
    // by 10 degrees.
    card->node().SetLocalEulerAngles({0, 0, 10});
    // The pixels of the card's slanting edges that are neither black nor white.
    const auto blendedEdge = [] {
        const Bitmap shot = OffscreenDisplay::Capture();
        int blended = 0;
        for (const Bitmap::Pixel& pixel : shot.pixels)
            blended += pixel.r > 8 && pixel.r < 247;
        return blended;
    };
    // At the lowest level a pixel is either card or background, hence exactly 0. At Medium the
    // long edges of 5 * 96 = 480 pixels each must yield most of the count.
    Quality::SetLevel(Quality::Low);
    EXPECT_EQ(blendedEdge(), 0);
    Quality::SetLevel(Quality::Medium);
    EXPECT_GT(blendedEdge(), 500) << "both long edges, about 480 pixels each";
}

TEST_F(FlatSceneTest, BillboardsMirrorsBonesAndFogPlaceWhatIsDrawn) {
    const Pixel white{255, 255, 255, 255}, black{0, 0, 0, 255}, green{0, 255, 0, 255};
    // Turned by 90 degrees, the card shows its thickness of 0.2 m, about 19 pixels. The pixel
    // tested lies 60 to the side, since the middle would be white in either case.
    card->node().SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(OffscreenDisplay::Capture().At(270 + 60, 480 - 100), black) << "seen edge on";
    card->SetBillboard(true);
    EXPECT_EQ(OffscreenDisplay::Capture().At(270 + 60, 480 - 100), white) << "turned to the camera";
    card->SetBillboard(false);
    card->node().SetLocalEulerAngles({0, 0, 0});
    card->node().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(OffscreenDisplay::Capture().At(270 + 60, 480 - 100), white) << "mirrored, not inside out";

    Content::Put("models/test/arm.xml",
                 "<model><bone name='Arm'><box size='0.5' color='#00ff00' glow='1'/></bone></model>");
    ModelRenderer& arm = Place("models/test/arm", {0, 0, -2});
    // The node is matched to the model's bone by its name and is added after the renderer. At z =
    // -2 the arm is nearer to the camera than the card and so covers it.
    Node& bone = Node::Create("Arm", &arm.node());
    bone.SetLocalPosition({2, 0, 0});
    Bitmap shot = OffscreenDisplay::Capture();
    EXPECT_EQ(shot.At(270 + 192, 480), green) << "the piece follows its bone, 2 m to the right";
    EXPECT_EQ(shot.At(270, 480), white);
    bone.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(OffscreenDisplay::Capture().At(270, 480), green);

    // The fog is complete from 5 m on, and it covers glowing surfaces too.
    Node::Create("air").AddComponent<Environment>().SetFog(Color::Rgb(0xff00ff), 1, 5);
    EXPECT_EQ(OffscreenDisplay::Capture().At(270, 480), (Pixel{255, 0, 255, 255})) << "10 m away, beyond the fog";
}

TEST_F(FlatSceneTest, AStretchedParticleIsDrawnOutAlongItsMotionAndARoundOneIsNot) {
    card->SetEnabled(false);
    // Shot sideways, 10 m a second: a fifth of a second of its motion is a streak 2 m long.
    for (const char* stretch : {"0", "0.2"}) {
        // Each stretch gets a key of its own, so the two templates stay apart.
        const std::string key = std::string("effects/test/drop") + stretch;
        Content::Put(key + ".xml", std::string("<node rotation='0 0 -90'><ParticleSystem burst='1' rate='0' "
                                               "lifetime='9 9' speed='10 10' size='0.5 0.5' endSize='1' "
                                               "shape='Cone' spread='0' startColor='#ffffff' "
                                               "endColor='#ffffff' stretch='") +
                                       stretch + "'/></node>");
        Node& drop = Instantiate(key);
        Step();
        const Bitmap shot = OffscreenDisplay::Capture();
        // The box around the bright pixels starts out inverted, with left beyond right. If nothing
        // is drawn it stays so, and the ASSERT_GE below stops the test before it computes a size.
        int left = shot.width, right = -1, top = shot.height, bottom = -1;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.At(x, y).r > 128) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << stretch;
        // With 96 pixels a metre the round particle is about 48 by 48. The stretched one adds 10 *
        // 0.2 = 2 m to its 0.5 m, so 2.5 m or 240 pixels, five times its height.
        const int wide = right - left + 1, tall = bottom - top + 1;
        if (std::string(stretch) == "0")
            EXPECT_NEAR(wide, tall, 2);
        else
            EXPECT_NEAR(wide, 5 * tall, 8) << "0.5 m across and 2 m more along its motion";
        // The step after Destroy clears the view, so that the next round measures its own particle
        // alone.
        drop.Destroy();
        Step();
    }
}

TEST_F(FlatSceneTest, FiguresInACrowdOrFarAwayAreDrawnCoarse) {
    card->SetEnabled(false);
    struct Case {
        float viewHeight; // metres; a figure is about 2 m tall on a target 960 pixels high
        int figures;
        bool isFigure;
        ModelDetail expected;
    };
    // 64 figures still keep their detail and the 65th turns the whole crowd coarse. In a view of
    // 60 m a figure is 2 / 60 * 960 = 32 pixels tall, which is small enough even for one alone.
    const Case cases[] = {
        {10, 1, true, ModelDetail::Normal}, {10, 64, true, ModelDetail::Normal}, {10, 65, true, ModelDetail::Coarse},
        {60, 1, true, ModelDetail::Coarse}, {60, 1, false, ModelDetail::Normal}, // scenery keeps its detail
    };
    const std::string model = "models/troops/swordsman";
    for (const Case& each : cases) {
        camera->SetOrthographicSize(each.viewHeight / 2);
        std::vector<Node*> placed;
        for (int i = 0; i < each.figures; ++i) {
            ModelRenderer& figure = Figure(model, {0, -1, 0}, 180, Color::Rgb(0x2f8fdc));
            // Without a shadow to draw, the count below can be exactly the number of figures times
            // the triangles of the model.
            figure.SetCastsShadow(false);
            if (!each.isFigure)
                figure.SetFootprint(0);
            placed.push_back(&figure.node());
        }
        OffscreenDisplay::Capture();
        const int triangles = Shared<ModelLibrary>().Get(model, each.expected)->triangleCount();
        EXPECT_EQ(Shared<RenderStats>().triangles, each.figures * triangles)
            << each.figures << " in a view " << each.viewHeight << " m high, expected " << EnumName(each.expected);
        // The figures of this case must be gone before the next, or they would count towards its
        // crowd.
        for (Node* node : placed)
            node->Destroy();
        Step();
    }
}

TEST_F(FlatSceneTest, ATemplateThatNamesABrokenModelIsRejected) {
    // Building the node is enough to raise the error; no frame has to be drawn first.
    EXPECT_THAT([] { Build("<node component='ModelRenderer' model='models/test/none'/>"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("there is no model models/test/none")));
    Content::Put("models/test/broken.xml", "<model>\n<box size='1' color='nowhere'/></model>");
    EXPECT_THAT([] { Build("<node component='ModelRenderer' model='models/test/broken'/>"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("models/test/broken.xml:2")));
}

TEST_F(FlatSceneTest, StackedCamerasDrawTheirOwnLayersOverEachOther) {
    ModelRenderer& marker = Place("models/test/card", {0, 0, -1}, 0, 0.3f);
    marker.SetMaterial({.color = Color::Rgb(0x00ff00)});
    marker.node().SetLayer(5);
    // The first camera leaves out layer 5 and the second draws nothing else, so the marker can
    // reach the picture through the second one alone.
    camera->SetCullingMask(~(1u << 5));
    Camera& above = Node::Create("above").AddComponent<Camera>();
    above.node().SetPosition({0, 0, -10});
    above.SetOrthographic(true);
    above.SetOrthographicSize(5);
    above.SetDepth(1);
    // Clearing only the depth keeps the first camera's colours. A full clear would wipe out the
    // card, which the pixel at 340 still has to show: it is 140 above the middle, beyond the
    // marker's 72 but within the card's 240.
    above.SetClear(Camera::Clear::Depth);
    above.SetCullingMask(1u << 5);
    Bitmap shot = OffscreenDisplay::Capture();
    EXPECT_EQ(shot.At(270, 480), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(270, 340), (Pixel{255, 255, 255, 255}));

    above.SetEnabled(false);
    shot = OffscreenDisplay::Capture();
    EXPECT_EQ(shot.At(270, 480), (Pixel{255, 255, 255, 255})) << "the first camera does not see layer 5";
    EXPECT_EQ(Shared<RenderStats>().cameras, 1);

    // The rectangle is the upper half of the screen, since its y counts from the bottom. In the
    // bitmap that is rows 0 to 479 with the middle at 240, and row 900 lies in the part that no
    // camera covers.
    camera->SetRect({0, 0.5f, 1, 0.5f});
    for (const int level : {Quality::Low, Quality::High}) {
        Quality::SetLevel(level);
        shot = OffscreenDisplay::Capture();
        const Color backdrop = FrameComposer::Backdrop;
        EXPECT_NEAR(shot.At(10, 900).b, backdrop.b * 255, 1) << "beside the camera's rectangle, at level " << level;
        EXPECT_EQ(shot.At(270, 240), (Pixel{255, 255, 255, 255})) << level;
    }
}

TEST_F(FlatSceneTest, ACameraDrawsIntoATextureThatASpriteShows) {
    camera->SetTargetSize({64, 64});
    camera->SetBackground(Color::Rgb(0x0000ff));
    card->SetMaterial({.color = Color::Rgb(0xff0000)});
    const Sprite view = camera->TargetSprite({540, 540});
    DrawList list;
    list.AddSprite({}, view, {0, 0, 540, 540});
    auto& pass = Shared<FrameComposer>().onDrawCanvas;
    // The list is captured by reference while the composer is shared, so the handler has to be
    // removed before the list goes out of scope; the Clear at the end does that.
    pass.Add(camera, [&list](const GlFramebuffer& frame) { Shared<DrawListRenderer>().Draw(list, frame); });
    const Bitmap shot = OffscreenDisplay::Capture();
    EXPECT_NE(camera->texture(), 0u);
    // The picture sits at the bottom of the canvas, 540 pixels for 10 m. Its middle is 270 above
    // the lower edge, and the pixel at 20 by 20 is more than 4 m from the middle, well outside the
    // card.
    EXPECT_EQ(shot.At(270, 960 - 270), (Pixel{255, 0, 0, 255})) << "the card in the middle of the picture";
    EXPECT_EQ(shot.At(20, 960 - 20), (Pixel{0, 0, 255, 255})) << "the camera's background around it";
    pass.Clear();
}

TEST_F(FlatSceneTest, SpritesStandInTheWorldAndMasksRevealThem) {
    card->SetEnabled(false);
    const auto sprite = [](const std::string& name, const std::string& shape) {
        Content::Put("art/test/" + name + ".svg", "<svg viewBox='0 0 400 400'>" + shape + "</svg>");
        return Sprite::Load("test/" + name);
    };
    const auto place = [](const char* name, float z) -> Node& {
        Node& node = Node::Create(name);
        node.SetPosition({0, 0, z});
        return node;
    };
    // Each sprite is 4 m across, the camera sees 10 m from top to bottom.
    place("back", 2).AddComponent<SpriteRenderer>().SetSprite(
        sprite("blue", "<rect width='400' height='400' fill='#0000ff'/>"));
    auto& front = place("front", 1).AddComponent<SpriteRenderer>();
    front.SetSprite(sprite("red", "<rect width='400' height='400' fill='#ff0000'/>"));
    front.SetMasking(SpriteRenderer::Masking::InsideMask);
    Node& reveal = place("reveal", 0);
    reveal.AddComponent<SpriteMask>().SetSprite(sprite("disc", "<circle cx='200' cy='200' r='200' fill='#fff'/>"));
    // At half size the disc has a radius of 1 m or 96 pixels, so a pixel 150 to the side lies
    // outside it but within the backdrop's 192. At full size the radius is 192 and takes that
    // pixel in.
    reveal.SetLocalScale(Vec3(0.5f));

    Bitmap shot = OffscreenDisplay::Capture();
    EXPECT_EQ(shot.At(270, 480), (Pixel{255, 0, 0, 255})) << "inside the mask";
    EXPECT_EQ(shot.At(270 + 150, 480), (Pixel{0, 0, 255, 255})) << "outside the mask, within the backdrop";
    EXPECT_EQ(shot.At(20, 20), (Pixel{0, 0, 0, 255})) << "beyond both";
    reveal.SetLocalScale(Vec3(1));
    shot = OffscreenDisplay::Capture();
    EXPECT_EQ(shot.At(270 + 150, 480), (Pixel{255, 0, 0, 255})) << "the grown mask shows more";
}

// A camera that draws a backdrop into a texture: a sky as tall as its view, and a sea revealed within a growing disc.
// While nothing it sees moves, its picture is kept rather than drawn again; a sprite whose edge shows in it is still
// smoothed as a model is.
TEST_F(FlatSceneTest, ABackdropThatStandsStillIsDrawnOnceAndItsEdgesStaySmooth) {
    card->SetEnabled(false);
    camera->SetTargetSize({200, 200});
    const Sprite view = camera->TargetSprite({540, 540});
    DrawList list;
    // A small shape with a clip of its own lies under the camera's picture. Drawn, it would add to
    // the list's single call; it is left out because the opaque picture covers it.
    list.AddSprite({.clip = Rect{0, 0, 100, 100}}, {}, {0, 0, 100, 100});
    list.AddSprite({}, view, {0, 0, 540, 540});
    auto& pass = Shared<FrameComposer>().onDrawCanvas;
    pass.Add(camera, [&list](const GlFramebuffer& frame) { Shared<DrawListRenderer>().Draw(list, frame); });
    const auto sprite = [](const std::string& name, const std::string& box, const std::string& shape) {
        Content::Put("art/test/" + name + ".svg", "<svg viewBox='" + box + "'>" + shape + "</svg>");
        return Sprite::Load("test/" + name);
    };
    // 1 m by 10 m, stretched across the 10 m square that the camera sees.
    const auto place = [](const char* name, float z) -> Node& {
        Node& node = Node::Create(name);
        node.SetPosition({0, 0, z});
        node.SetLocalScale({15, 1, 1});
        return node;
    };
    place("sky", 2).AddComponent<SpriteRenderer>().SetSprite(
        sprite("sky", "0 0 100 1000", "<rect width='100' height='1000' fill='#0000ff'/>"));
    auto& sea = place("sea", 1).AddComponent<SpriteRenderer>();
    sea.SetSprite(sprite("sea", "0 0 100 1000", "<rect width='100' height='1000' fill='#ff0000'/>"));
    sea.SetMasking(SpriteRenderer::Masking::InsideMask);
    Node& reveal = Node::Create("reveal");
    reveal.AddComponent<SpriteMask>().SetSprite(
        sprite("disc", "0 0 100 100", "<circle cx='50' cy='50' r='50' fill='#fff'/>"));
    reveal.SetLocalScale(Vec3(2)); // 2 m across, 108 pixels
    // A reference to the shared counts, so each check below reads those of the latest capture.
    const RenderStats& stats = Shared<RenderStats>();

    Bitmap shot = OffscreenDisplay::Capture();
    EXPECT_GT(stats.drawCalls, 0);
    EXPECT_EQ(Shared<DrawListRenderer>().drawCalls(), 1) << "the opaque picture hides the shape under it";
    EXPECT_EQ(shot.At(270, 960 - 270), (Pixel{255, 0, 0, 255})) << "the sea within the disc";
    EXPECT_EQ(shot.At(270 + 100, 960 - 270), (Pixel{0, 0, 255, 255})) << "the sky beyond it";
    shot = OffscreenDisplay::Capture();
    EXPECT_EQ(stats.drawCalls, 0) << "nothing moved";
    EXPECT_EQ(shot.At(270, 960 - 270), (Pixel{255, 0, 0, 255})) << "the picture kept";
    // Shown at 54 pixels a metre, the disc grows from a radius of 54 pixels to 135, past the pixel
    // tested at 100. The change of scale alone must make the camera draw again.
    reveal.SetLocalScale(Vec3(5));
    shot = OffscreenDisplay::Capture();
    EXPECT_GT(stats.drawCalls, 0);
    EXPECT_EQ(shot.At(270 + 100, 960 - 270), (Pixel{255, 0, 0, 255})) << "the grown disc shows more sea";

    // Drawn as any camera draws, with the card hidden behind the sky, the picture is the same; so it is where the sea,
    // narrowed and turned, shows its slanting edges, which are smoothed as a model's are.
    const auto differing = [&] {
        // The card stands behind the sky and adds nothing to see, but with a model in view the
        // camera takes its ordinary way of drawing. Without the card it takes the way for sprites
        // alone, and the number of pixels in which the two differ is returned.
        card->node().SetPosition({0, 0, 3});
        card->SetEnabled(true);
        const Bitmap drawn = OffscreenDisplay::Capture();
        card->SetEnabled(false);
        const Bitmap kept = OffscreenDisplay::Capture();
        return std::ranges::count_if(std::views::iota(size_t{0}, drawn.pixels.size()),
                                     [&](size_t i) { return drawn.pixels[i] != kept.pixels[i]; });
    };
    EXPECT_EQ(differing(), 0);
    // Without the mask and at 4 by 5 m, the sea's own outline lies inside the view, and the turn
    // of 10 degrees makes its edges slant.
    sea.SetMasking(SpriteRenderer::Masking::None);
    sea.node().SetLocalScale({4, 0.5f, 1});
    sea.node().SetLocalEulerAngles({0, 0, 10});
    EXPECT_EQ(differing(), 0);
    pass.Clear();
}

// A camera that clears its picture to nothing draws only around what it sees: its models piece by piece where their
// bones hold them, and its particles and sprites. The picture is the same as one drawn whole, and what moved away
// leaves nothing behind.
TEST_F(FlatSceneTest, AClearPictureIsDrawnOnlyAroundWhatItShowsAndTheSameAsDrawnWhole) {
    // The target is as large as the screen, so a texture pixel falls on exactly one screen pixel
    // and the pictures can be compared without tolerance.
    camera->SetTargetSize({540, 960});
    camera->SetBackground(Color::Clear);
    const Sprite view = camera->TargetSprite({540, 960});
    DrawList list;
    // A blue sheet under the camera's picture shows wherever that picture is clear, so leftovers
    // of an earlier frame would stand out against it.
    list.AddSprite({.tint = Color::Rgb(0x0000ff)}, {}, {0, 0, 540, 960});
    list.AddSprite({}, view, {0, 0, 540, 960});
    auto& pass = Shared<FrameComposer>().onDrawCanvas;
    pass.Add(camera, [&list](const GlFramebuffer& frame) { Shared<DrawListRenderer>().Draw(list, frame); });
    card->node().SetLocalScale(Vec3(0.3f));
    card->node().SetLocalEulerAngles({0, 0, 20});
    Content::Put("models/test/arm.xml",
                 "<model><bone name='Arm'><box size='0.5' color='#00ff00' glow='1'/></bone></model>");
    ModelRenderer& arm = Place("models/test/arm", {0, 0, -2});
    Node& bone = Node::Create("Arm", &arm.node());
    bone.SetLocalPosition({2, 0, 0});
    // A sprite of nothing across the whole view makes the camera draw all of it.
    Content::Put("art/test/nothing.svg", "<svg viewBox='0 0 100 100'><rect width='1' height='1' fill='none'/></svg>");
    Node& wide = Node::Create("nothing");
    wide.SetLocalScale(Vec3(20));
    auto& whole = wide.AddComponent<SpriteRenderer>();
    whole.SetSprite(Sprite::Load("test/nothing"));

    const Pixel white{255, 255, 255, 255}, green{0, 255, 0, 255}, blueSeen{0, 0, 255, 255};
    // Captures the scene trimmed, then whole with the empty sprite switched on, and compares them.
    // It ends with another trimmed capture, so the picture returned follows a whole one and must
    // also have cleared what that left outside the trimmed part.
    const auto trimmedAndWhole = [&] {
        whole.SetEnabled(false);
        const Bitmap trimmed = OffscreenDisplay::Capture();
        whole.SetEnabled(true);
        const Bitmap drawn = OffscreenDisplay::Capture();
        EXPECT_EQ(trimmed.pixels, drawn.pixels);
        whole.SetEnabled(false);
        return OffscreenDisplay::Capture();
    };
    Bitmap shot = trimmedAndWhole();
    EXPECT_EQ(shot.At(270, 480), white);
    EXPECT_EQ(shot.At(270 + 192, 480), green) << "the piece 2 m from its model's own place";
    EXPECT_EQ(shot.At(60, 480), blueSeen);
    // Both move by distances that can be read in pixels: the card 2 m or 192 to the left, the
    // arm's piece to 3 m or 288 above the middle. Their old places are checked as well as the new.
    card->node().SetPosition({-2, 0, 0});
    bone.SetLocalPosition({0, 3, 0});
    shot = trimmedAndWhole();
    EXPECT_EQ(shot.At(270 - 192, 480), white) << "the card moved";
    EXPECT_EQ(shot.At(270, 480), blueSeen) << "nothing left where the card was";
    EXPECT_EQ(shot.At(270, 480 - 288), green) << "the piece moved";
    EXPECT_EQ(shot.At(270 + 192, 480), blueSeen) << "nothing left where the piece was";
    pass.Clear();
}

TEST_F(FlatSceneTest, ARadialFillShowsTheSectorClockwiseFromStraightUp) {
    card->SetEnabled(false);
    Content::Put("art/test/ring.svg",
                 "<svg viewBox='0 0 400 400'><rect width='400' height='400' fill='#ff0000'/></svg>");
    Node& node = Node::Create("ring");
    auto& ring = node.AddComponent<SpriteRenderer>();
    ring.SetSprite(Sprite::Load("test/ring"));
    // The sprite is 4 m across and the camera sees 10 m from top to bottom: a metre is 96 pixels from the middle.
    const auto shown = [](const Bitmap& shot, int right, int down) { return shot.At(270 + right, 480 + down).r > 128; };
    // The four pixels lie on the diagonals, at 45, 135, 225 and 315 degrees clockwise from the
    // top, and a quarter shows when its angle is less than the arc. An arc of 100 takes in 45 but
    // not 135; one of 270 leaves out only 315, the top left.
    const struct {
        float arc;
        bool topRight, bottomRight, bottomLeft, topLeft;
    } cases[] = {{360, true, true, true, true},
                 {270, true, true, true, false},
                 {100, true, false, false, false},
                 {180, true, true, false, false},
                 {0, false, false, false, false}};
    for (const auto& each : cases) {
        // Starts from the sprite's present material, so that the arc is the one thing changed.
        Material material = ring.material();
        material.arc = each.arc;
        ring.SetMaterial(material);
        const Bitmap shot = OffscreenDisplay::Capture();
        EXPECT_EQ(shown(shot, 96, -96), each.topRight) << each.arc;
        EXPECT_EQ(shown(shot, 96, 96), each.bottomRight) << each.arc;
        EXPECT_EQ(shown(shot, -96, 96), each.bottomLeft) << each.arc;
        EXPECT_EQ(shown(shot, -96, -96), each.topLeft) << each.arc;
        if (each.arc == 270)
            if (const char* folder = std::getenv("OSTRABAY_SHOTS"))
                shot.SavePng(std::filesystem::path(folder) / "radial-fill.png");
    }
}

TEST_F(WorldDrawingTest, TwoHundredFiguresStayWithinTheBudgetAtEveryQuality) {
    BuildIsland(0);
    BattleCamera();
    const Color colors[] = {Color::Rgb(0x2f8fdc), Color::Rgb(0xe2493b), Color::Rgb(0x4fb33f), Color::Rgb(0xffd54a),
                            Color::Rgb(0x9b59d0), Color::Rgb(0xff8a3d), Color::Rgb(0x7a2638), Color::Rgb(0x444a55)};
    // A block of 20 by 10 figures with two models and eight colours. That is well past the 64 up
    // to which figures keep their detail, so the budget is met with coarse ones.
    for (int i = 0; i < 200; ++i) {
        const Vec3 at(static_cast<float>(i % 20) - 10, 1, static_cast<float>(i / 20) - 5);
        Figure(i % 3 == 0 ? "models/troops/body" : "models/troops/swordsman", at * 0.9f, 135, colors[i % 8]);
    }
    for (const int level : {Quality::Low, Quality::Medium, Quality::High}) {
        Quality::SetLevel(level);
        Step();
        const Bitmap shot = Shot(("crowd-" + std::to_string(level) + ".png").c_str());
        const RenderStats& stats = Shared<RenderStats>();
        // The limit on draw calls is the same at each level, while the lowest quality gets half
        // the triangles.
        EXPECT_LE(stats.drawCalls, 100) << level;
        EXPECT_LE(stats.triangles, level == Quality::Low ? 40000 : 80000) << level;
        RecordProperty("triangles" + std::to_string(level), stats.triangles);
        RecordProperty("drawCalls" + std::to_string(level), stats.drawCalls);
    }
}

TEST_F(WorldDrawingTest, TheSeaFadesIntoTheBackgroundAtItsEdge) {
    Node::Create("Sea").AddComponent<Sea>(); // 120 m square
    // Straight down from above, seeing 80 m to either side of the middle along the screen's height: 6 pixels a metre.
    Node& node = Node::Create("Camera");
    node.SetPosition({0, 50, 0});
    node.SetEulerAngles({90, 0, 0});
    auto& camera = node.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(80);
    camera.SetClipPlanes(1, 100);
    camera.SetBackground(Color::Rgb(0x602040));
    Step();
    const Bitmap shot = Shot("sea-edge.png");
    // Adds up the differences of the three channels, so a slight rest of sea colour is allowed but
    // no visible edge.
    const auto near = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
    };
    const Pixel beyond{0x60, 0x20, 0x40, 255};
    EXPECT_FALSE(near(shot.At(270, 480), beyond)) << "the middle is sea";
    // The sea ends 60 m from the middle, at 360 pixels. The checks are at 59 * 6 = 354 on either
    // side, still on the sea, where it must already look like the background.
    for (const int metres : {59, -59})
        EXPECT_TRUE(near(shot.At(270, 480 + metres * 6), beyond)) << "a metre within the edge at " << metres;
}

TEST_F(WorldDrawingTest, TheGroundUnderTheSeaIsDrawnOnceAndWhatSailsLeavesNoShore) {
    Node& island = Node::Create("Island");
    Node::Create("Sea", &island).AddComponent<Sea>();
    ModelRenderer& ground = Place("models/islands/sample", Vec3(0));
    // The ground is put beside the sea under the same island node, while the boat stays outside
    // it. That is what lets the boat move without the ground being drawn again.
    ground.node().SetParent(&island);
    ModelRenderer& boat = Place("models/boats/Small", {0, -0.5f, -16});
    Figure("models/troops/body", {0, 1, 0}, 0, Color::Rgb(0x2f8fdc));
    BattleCamera();
    // Draws one frame and returns its triangles. Calling it is itself a step of the test, since
    // each frame may or may not draw the ground under the sea once more.
    const auto drawn = [] {
        OffscreenDisplay::Capture();
        return Shared<RenderStats>().triangles;
    };
    // The size of that extra drawing: the ground alone, at coarse detail. The differences between
    // frames are compared with exactly this number.
    const int floor = Shared<ModelLibrary>().Get("models/islands/sample", ModelDetail::Coarse)->triangleCount();
    const int first = drawn();
    boat.node().SetPosition({0.5f, -0.5f, -16});
    const int sailed = drawn();
    EXPECT_EQ(first - sailed, floor) << "the first frame also draws the ground under the sea, and only the ground";
    EXPECT_EQ(drawn(), sailed);
    // Arrows that miss stick in a burning house and go again; what casts no shadow is no ground.
    ModelRenderer& arrow = Place("models/projectiles/arrow", {1, 2, 0});
    arrow.SetCastsShadow(false);
    arrow.node().SetParent(&ground.node());
    // The arrow's own triangles, which must stay below a whole ground. They serve as the expected
    // difference when the arrow moves, and must vanish when it is switched off.
    const int arrowTriangles = drawn() - sailed;
    EXPECT_LT(arrowTriangles, floor) << "the ground was drawn again for an arrow";
    arrow.node().SetPosition({1.5f, 2, 0});
    EXPECT_EQ(drawn(), sailed + arrowTriangles);
    arrow.node().SetActive(false);
    EXPECT_EQ(drawn(), sailed);
    // A shift of 0.1 m is enough to make the kept drawing out of date, so one more ground is added
    // to the count.
    ground.node().SetPosition({0, 0.1f, 0});
    EXPECT_EQ(drawn(), sailed + floor) << "the ground moved";
}

TEST_F(WorldDrawingTest, TheWorldRunsWithoutDrawing) {
    BuildIsland(40);
    BattleCamera();
    Node& fire = Instantiate("effects/HouseFire");
    fire.SetPosition({-6, 3.3f, -4});
    // An earlier test in the same process may have opened a context already, in which case the
    // check after the run would say nothing about this test.
    const bool hadContext = GlWindow::wasContextOpened();
    RunFor(2);
    EXPECT_TRUE(fire.RequireComponent<ParticleSystem>().isAlive());
    // Two seconds of frames have advanced the particles, yet no camera has drawn, so simulation
    // does not depend on drawing.
    EXPECT_EQ(Shared<RenderStats>().cameras, 0) << "nothing was drawn";
    // Run alone, as the test runner runs it, this process keeps its leak detection until the shot.
    if (!hadContext)
        EXPECT_FALSE(GlWindow::wasContextOpened());
    Instantiate("effects/Splash").SetPosition({-4, 0, -15});
    Instantiate("effects/Hit").SetPosition({-5, 2, 1});
    // The short effects are started just before the shot and given three frames, so that their
    // particles are in the air when they are counted.
    Step(3);
    const Bitmap shot = Shot("island-effects.png");
    EXPECT_GT(Shared<RenderStats>().particles, 20);
}

} // namespace
} // namespace ostrabay

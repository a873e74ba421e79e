/*
 * Builds models from short pieces of XML and checks the triangles, pieces, bounds, colours and
 * error messages that come out. Make stores the text as content under one fixed path and loads it
 * through the shared ModelLibrary, so each call replaces the model before it. Volume then tells
 * from the vertices whether faces turn outwards. The expected counts depend on the level of
 * detail, which is Normal unless a test names another.
 */
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/model/ModelLibrary.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    static std::shared_ptr<const ModelMesh> Make(const std::string& inside, ModelDetail detail = ModelDetail::Normal,
                                                 const ModelPalette& palette = {}) {
        Shared<ModelLibrary>().Clear();
        Content::Put("models/test/made.xml", "<model>\n" + inside + "\n</model>");
        return Shared<ModelLibrary>().Get("models/test/made", detail, palette);
    }

    // Positive when every face turns outwards; the enclosed volume for a closed shape.
    static float Volume(const ModelPiece& piece) {
        // Three vertices in a row form a triangle. Each adds the signed volume of the tetrahedron
        // it forms with the origin, a . (b x c) / 6, so a face wound the wrong way takes away what
        // it should add.
        float volume = 0;
        for (size_t i = 0; i < piece.vertices.size(); i += 3)
            volume += glm::dot(piece.vertices[i].position,
                               glm::cross(piece.vertices[i + 1].position, piece.vertices[i + 2].position)) /
                      6;
        return volume;
    }
};

TEST_F(ModelTest, ShapesHaveTheirTriangleCountsAndFaceOutwards) {
    struct Case {
        std::string shape;
        int triangles;
        float volume; // of a shape of size 1
    };
    const float hexagon = 3 * std::sqrt(3.f) / 8; // the area of a hexagon of radius 0.5
    // Round shapes have six sides at Normal detail. A cylinder has 6 * 2 side triangles and two
    // caps of 4, so 20; a cone has 6 + 4 = 10. The extruded outline is a unit square less a notch
    // of 1 * 0.6 / 2 = 0.3, hence 0.7, and its 5 edges and two caps of 3 give 16. A volume of 0
    // means that only the sign is checked.
    const Case cases[] = {
        {"<box size='1'/>", 12, 1},
        {"<cylinder size='1'/>", 20, hexagon},
        {"<cone size='1'/>", 10, hexagon / 3},
        {"<sphere size='1'/>", 36, 0},
        {"<dome size='1'/>", 22, 0},
        {"<wedge size='1'/>", 8, 0.5f},
        {"<roof size='1'/>", 8, 0.5f},
        {"<lathe profile='0.5 0, 0.5 1, 0.2 1, 0.2 0.2'/>", 44, 0},
        {"<extrude outline='0 0, 1 0, 1 1, 0.5 0.4, 0 1' depth='1'/>", 16, 0.7f},
        {"<slab outline='0 0, 1 0, 1 1, 0 1' height='1'/>", 12, 1},
        {"<tube path='0 0 0 0.2, 0 1 0 0.2, 1 2 0 0'/>", 14, 0},
        {"<loft><ring points='0 0 0, 1 0 0, 0 1 0'/><ring points='0 0 1, 1 0 1, 0 1 1'/></loft>", 8, 0.5f},
    };
    for (const Case& each : cases) {
        const auto mesh = Make("<group color='#ffffff'>" + each.shape + "</group>");
        ASSERT_EQ(mesh->pieces.size(), 1u) << each.shape;
        EXPECT_EQ(mesh->triangleCount(), each.triangles) << each.shape;
        const float volume = Volume(mesh->pieces[0]);
        EXPECT_GT(volume, 0) << each.shape;
        if (each.volume > 0)
            EXPECT_NEAR(volume, each.volume, 1e-4f) << each.shape;
    }
}

TEST_F(ModelTest, OpenLeavesOutTheNamedCaps) {
    EXPECT_EQ(Make("<box size='1' open='top bottom' color='#ffffff'/>")->triangleCount(), 8);
    EXPECT_EQ(Make("<cylinder size='1' open='top' color='#ffffff'/>")->triangleCount(), 16);
}

TEST_F(ModelTest, DetailChangesSidesBevelsAndMarkedPieces) {
    const std::string text = "<group color='#ffffff'><cylinder size='1'/><box size='1' bevel='0.1' at='3 0 0'/>"
                             "<box size='0.1' detail='Normal'/><cone size='1' sides='4'/></group>";
    // A cylinder of n sides has 4n - 4 triangles: 12, 20 and 32 for 4, 6 and 9 sides. The bevel
    // shows only at Fine, where 6 faces, 12 edges and 8 corners give 12 + 24 + 8 = 44. The box
    // marked Normal is absent from Coarse, and the cone keeps its own 4 sides throughout.
    EXPECT_EQ(Make(text, ModelDetail::Coarse)->triangleCount(), 12 + 12 + 6);
    EXPECT_EQ(Make(text, ModelDetail::Normal)->triangleCount(), 20 + 12 + 12 + 6);
    EXPECT_EQ(Make(text, ModelDetail::Fine)->triangleCount(), 32 + 44 + 12 + 6);
}

TEST_F(ModelTest, PlacementCopiesAndBonesPutPointsWhereTheySay) {
    const auto mesh = Make(R"(
        <group color='#ffffff'>
          <box on='0 1 0' size='2' rotate='0 90 0'/>
          <box at='3 0 0' size='1' mirror='x'/>
          <box at='0 0 5' size='1' repeat='3' step='0 2 0'/>
          <bone name='LeftArm' mirror='RightArm'><box at='1 0 0' size='1'/></bone>
        </group>)");
    ASSERT_EQ(mesh->pieces.size(), 3u);
    EXPECT_EQ(mesh->pieces[0].bone, "");
    EXPECT_EQ(mesh->pieces[1].bone, "LeftArm");
    EXPECT_EQ(mesh->pieces[2].bone, "RightArm");
    // What hangs on no bone is merged into one piece: one box, two from the mirror and three from
    // the repeat.
    EXPECT_EQ(mesh->pieces[0].triangleCount(), 12 * 6);
    // Standing on y = 1, two mirrored boxes reach x = +-3.5, the third copy tops out at y = 4.5.
    EXPECT_NEAR(mesh->bounds.min().y, -0.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds.max().y, 4.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds.min().x, -3.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds.max().x, 3.5f, 1e-5f);
    for (const ModelPiece& piece : mesh->pieces)
        EXPECT_GT(Volume(piece), 0) << "the mirror image faces outwards too: " << piece.bone;
    // A mirror image needs its winding reversed to face outwards, yet its first vertex must still
    // match the first of the original.
    EXPECT_NEAR(mesh->pieces[2].vertices[0].position.x, -mesh->pieces[1].vertices[0].position.x, 1e-5f);
}

TEST_F(ModelTest, ColourNamesComeFromUseThenRendererThenModelsThenPalette) {
    Content::Put("models/palette.xml", "<colors stone='#808080' wood='#000000'/>");
    Content::Put("models/test/post.xml", "<model><colors wood='#ff0000'/>"
                                         "<box size='1' color='wood' top='stone*0.5'/></model>");
    const auto own = Make("<use model='models/test/post'/>");
    EXPECT_EQ(own->pieces[0].vertices[0].color.r, 1) << "the model's own colour wins over the palette";
    const auto used = Make("<use model='models/test/post' colors='wood=#0000ff'/>", ModelDetail::Normal,
                           {{"wood", Color::Rgb(0x00ff00)}});
    EXPECT_EQ(used->pieces[0].vertices[0].color, Vec4(0, 0, 1, 1)) << "the use's colours come first";
    const auto painted = Make("<use model='models/test/post'/>", ModelDetail::Normal, {{"wood", Color::White}});
    float lowest = 1;
    for (const ModelVertex& vertex : painted->pieces[0].vertices)
        lowest = std::min(lowest, vertex.color.r);
    // The wood faces are at 1, so the lowest value is the top: 128 / 255 * 0.5 is about 0.25.
    EXPECT_NEAR(lowest, 0.25f, 0.01f) << "a box's top takes the darkened palette stone";
}

TEST_F(ModelTest, FaultsNameTheFileAndLine) {
    // Each text is paired with a part of the message it must cause. The one that uses
    // models/test/made names the very path under which Make stores it.
    const std::pair<std::string, std::string> cases[] = {
        {"<box size='1'/>", "needs a color"},
        {"<box size='1' color='nothing'/>", "no colour is called nothing"},
        {"<box size='1' color='#fff' colour='#fff'/>", "no attribute colour"},
        {"<blob color='#fff'/>", "no shape <blob>"},
        {"<use model='models/test/none'/>", "no model models/test/none"},
        {"<use model='models/test/made'/>", "uses itself"},
        {"<slab outline='0 0, 1' height='1' color='#fff'/>", "2 numbers"},
        {"<box size='1' color='#fff' mirror='w'/>", "mirror"},
        {"<colors a='b' b='a'/><box size='1' color='a'/>", "in terms of itself"},
    };
    for (const auto& [inside, problem] : cases)
        EXPECT_THAT([&] { Make(inside); }, ThrowsMessage<ContentError>(HasSubstr(problem))) << inside;
    EXPECT_THAT([&] { Make("<box size='1'/>"); }, ThrowsMessage<ContentError>(HasSubstr("models/test/made.xml:2")));
}

} // namespace
} // namespace ostrabay

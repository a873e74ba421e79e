// model_sheet: draws folders of models with the game's own renderer into one labelled PNG, each from the front, from
// behind and at the battle's size, so that an artist can judge a whole family at once. With --count it draws nothing
// and prints the triangles of every model in each detail instead.

#include "engine/Engine.h"
#include "engine/animation/Rig.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Node.h"
#include "sheets/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

using namespace ostrabay;

namespace {

// At the battle's default zoom a standing figure of 1.9 m is some 40 pixels tall.
constexpr float BattleMetresPerPixel = 1.9f / 40;
// Both pitches go to Studio::Shoot, where a larger one raises the camera. The close-up views use
// the flatter SheetPitch, and the view at the battle's scale uses this one.
constexpr float BattlePitch = 38; // degrees that the battle's camera looks down
constexpr float SheetPitch = 22;

// The defaults stand for options not given. An empty output is refused unless count is set, and
// most at 0 or below sets no limit.
struct Options {
    std::vector<std::string> folders;
    std::string output;
    int size = 180;
    int width = 1800;
    std::string detail = "Normal";
    std::vector<std::string> palettes;
    bool count = false;
    int most = 0;
};

// The keys of the models in a folder such as "models/troops", or the one model of a file.
std::vector<std::string> KeysOf(const std::string& folder) {
    std::vector<std::string> keys;
    // A path ending in .xml is taken as one model without listing anything, so
    // "models/troops/a.xml" gives the key "models/troops/a". The four characters cut off are the
    // extension, here and in the folder branch.
    if (folder.ends_with(".xml"))
        keys.push_back(folder.substr(0, folder.size() - 4));
    else
        for (const std::string& file : Content::List(folder, ".xml"))
            keys.push_back(file.substr(0, file.size() - 4));
    // Only the folder branch can get here with nothing. Throwing stops the run, so a mistyped
    // folder isn't passed over, and main can count on at least one key.
    if (keys.empty())
        throw ContentError(folder, 0, "there is no model in this folder");
    return keys;
}

// One piece that names a bone is enough. Shoot uses this to decide whether the figure needs a rig
// before it is measured and drawn.
bool HasBones(const ModelMesh& mesh) {
    return std::ranges::any_of(mesh.pieces, [](const ModelPiece& piece) { return !piece.bone.empty(); });
}

// Prints each model's triangles; returns how many models have more than `most` in Normal detail (0: no limit).
int Count(const std::vector<std::string>& keys, int most) {
    int over = 0;
    fmt::print("{:<44} {:>7} {:>7} {:>7}\n", "model", "Coarse", "Normal", "Fine");
    for (const std::string& key : keys) {
        // Indexed by the value of ModelDetail, so Coarse, Normal and Fine must stay 0, 1 and 2.
        // The limit test below reads Normal as triangles[1], and the columns follow the same
        // order.
        int triangles[3];
        for (const ModelDetail detail : {ModelDetail::Coarse, ModelDetail::Normal, ModelDetail::Fine})
            triangles[static_cast<int>(detail)] = Shared<ModelLibrary>().Get(key, detail)->triangleCount();
        const bool isOver = most > 0 && triangles[1] > most;
        over += isOver;
        fmt::print("{:<44} {:>7} {:>7} {:>7}{}\n", key, triangles[0], triangles[1], triangles[2],
                   isOver ? fmt::format("  more than {}", most) : "");
    }
    return over;
}

// The box around the model as drawn, each piece where its bone stands.
Bounds PlacedBounds(const ModelRenderer& renderer, const ModelMesh& mesh) {
    // The corners start inside out, so the first vertex sets both. If there are no vertices low
    // stays above high, and the empty box is returned instead of a huge inverted one. All axes
    // change together, so testing x is enough.
    Vec3 low(1e9f), high(-1e9f);
    for (const ModelPiece& piece : mesh.pieces) {
        const Mat4 matrix = renderer.PieceMatrix(piece);
        for (const ModelVertex& vertex : piece.vertices) {
            const Vec3 at(matrix * Vec4(vertex.position, 1));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    return low.x > high.x ? Bounds{} : Bounds::FromCorners(low, high);
}

// The views of one model in a row, their bottoms level.
Bitmap SideBySide(std::span<const Bitmap> views) {
    constexpr int Gap = 4;
    int width = 0, height = 0;
    for (const Bitmap& view : views) {
        // The gap is added only between views: widths of 180, 120 and 60 give 180 + 4 + 120 + 4 +
        // 60 = 368.
        width += view.width + (width > 0 ? Gap : 0);
        height = std::max(height, view.height);
    }
    Bitmap row(width, height);
    int left = 0;
    for (const Bitmap& view : views) {
        // The drop in height goes above the shorter view, so a 120 pixel view in a 180 pixel row
        // starts at 60.
        ContactSheet::Draw(row, view, left, height - view.height);
        left += view.width + Gap;
    }
    return row;
}

// One sun and one camera, set up once and shared by all shots. Shoot adds a figure, photographs it
// and destroys it again, so shots must run one after another. The engine is held by reference and
// must outlive the studio.
class Studio {
public:
    Studio(Engine& engine, ModelDetail detail) : _engine(engine), _detail(detail) {
        Node& sun = Node::Create("Sun");
        sun.SetEulerAngles({48, 150, 0});
        sun.AddComponent<Environment>();
        _cameraNode = &Node::Create("Camera");
        _camera = &_cameraNode->AddComponent<Camera>();
        // Without perspective the scale depends on the orthographic size alone, which lets Shoot
        // fix the metres per pixel and put the camera at any distance.
        _camera->SetOrthographic(true);
        _camera->SetClipPlanes(0.5f, 400);
        _camera->SetBackground(Color::Rgb(0x2c7fb0));
        Quality::SetLevel(Quality::High);
    }

    // The model turned `turn` degrees, seen from `pitch` degrees above; a picture `size` pixels square, or at the
    // battle's scale when `size` is 0.
    Bitmap Shoot(const std::string& key, float turn, float pitch, int size) {
        Node& figure = Node::Create(key);
        figure.SetLocalEulerAngles({0, turn, 0});
        auto& renderer = figure.AddComponent<ModelRenderer>();
        renderer.SetModel(key);
        renderer.SetDetail(_detail);
        const auto mesh = renderer.Mesh(_detail);
        // The rig has to be there before the step below, because PlacedBounds measures each piece
        // where its bone stands.
        if (HasBones(*mesh)) {
            Rig::Build(figure);
            renderer.SetFootprint(0.45f);
        }
        _engine.Step();
        const Bounds bounds = PlacedBounds(renderer, *mesh);
        // The radius of a ball around the whole box, so the model fits from any turn or pitch. The
        // minimum of 0.3 keeps a tiny or empty model from giving a view of no size.
        const float radius = std::max(0.3f, glm::length(bounds.extents));
        if (size == 0) {
            // A radius of 1 m gives 2 / 0.0475 = 42.1, so 43 pixels, and an orthographic size of
            // 43 * 0.0475 / 2 = 1.02 m. That size is half the view's height, hence the division by
            // 2. The clamp changes only the picture's size and never the scale: at 240 pixels the
            // view spans 11.4 m.
            size = std::clamp(static_cast<int>(std::ceil(2 * radius / BattleMetresPerPixel)), 40, 240);
            _camera->SetOrthographicSize(static_cast<float>(size) * BattleMetresPerPixel / 2);
        } else {
            // Here the model fills the picture whatever its real size, with 2 percent to spare, so
            // large views of different models don't share a scale.
            _camera->SetOrthographicSize(radius * 1.02f);
        }
        // Tilts the +z axis upwards by the pitch, so the camera stands in front of and above the
        // model. The turn is given to the figure, not the camera, so the sun stays at the same
        // angle to the view.
        const Vec3 direction = Math::AngleAxis(-pitch, Math::Right) * Vec3(0, 0, 1);
        // The ball then lies between 50 and 50 + 2 * radius metres away, inside the clip planes of
        // 0.5 and 400 for any radius below 175.
        _cameraNode->SetPosition(bounds.center + direction * (radius + 50));
        _cameraNode->LookAt(bounds.center);
        // The window must have the picture's size before the step that draws the frame, since
        // Capture comes straight after it.
        Shared<Screen>().FitWindow(size, size);
        _engine.Step();
        Bitmap shot = OffscreenDisplay::Capture();
        // The figure has to go before the next shot, or it would stand in that picture too.
        figure.Destroy();
        _engine.Step();
        return shot;
    }

private:
    Engine& _engine;
    ModelDetail _detail;
    Node* _cameraNode = nullptr;
    Camera* _camera = nullptr;
};

} // namespace

// Returns 0 on success, 1 when the work fails or a model exceeds --most, and 2 for the option
// mistakes found here. CLI11_PARSE returns its own code for mistakes it finds itself.
int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws folders of models into one labelled sheet.");
    app.add_option("folders", options.folders, "Content folders such as models/troops, or single models/NAME.xml")
        ->required();
    app.add_option("--output", options.output, "The PNG to write");
    app.add_option("--size", options.size, "Pixels across each large view")->check(CLI::Range(32, 1024));
    app.add_option("--width", options.width, "Pixels across the sheet")->check(CLI::Range(200, 8000));
    app.add_option("--detail", options.detail, "Coarse, Normal or Fine");
    app.add_option("--colors", options.palettes,
                   "Draw each model once in each of these palettes, such as models/palettes/winter");
    app.add_flag("--count", options.count, "Print the triangles of each model instead of drawing");
    app.add_option("--most", options.most, "With --count: fail when a model has more triangles in Normal detail");
    CLI11_PARSE(app, argc, argv);
    if (!options.count && options.output.empty()) {
        fmt::print(stderr, "model_sheet: --output is needed unless --count is given\n");
        return 2;
    }
    const std::optional<ModelDetail> detail = ParseEnum<ModelDetail>(options.detail);
    if (!detail) {
        fmt::print(stderr, "model_sheet: there is no detail {}\n", options.detail);
        return 2;
    }

    // Declared before the engine so that it is destroyed after it: the engine's data directory
    // exists as long as the engine does.
    TemporaryDirectory data;
    Engine engine(HostSettings{.dataDirectory = data.path()});
    Log::SetMinimumLevel(LogLevel::Error);
    try {
        std::vector<std::string> keys;
        for (const std::string& folder : options.folders)
            for (std::string& key : KeysOf(folder))
                keys.push_back(std::move(key));
        // Counting needs the engine but no Studio, and always covers all three details, whatever
        // --detail says.
        if (options.count) {
            const int over = Count(keys, options.most);
            if (over > 0)
                fmt::print(stderr, "{} models have more than {} triangles\n", over, options.most);
            return over > 0 ? 1 : 0;
        }
        Studio studio(engine, *detail);
        std::vector<ContactSheet::Tile> tiles;
        std::vector<std::string> palettes = options.palettes;
        // With no palettes given, one blank entry makes the inner loop run once, so each model
        // still gets a tile, in its own colours.
        if (palettes.empty())
            palettes.emplace_back();
        int wrappers = 0;
        for (const std::string& key : keys)
            for (const std::string& palette : palettes) {
                // A model that takes the palette's colours and uses the one to be drawn.
                std::string shown = key;
                if (!palette.empty()) {
                    // The counter gives each pair of model and palette its own key, so a second
                    // palette doesn't replace the content put for the first.
                    shown = fmt::format("models/model_sheet/{}", wrappers++);
                    Content::Put(shown + ".xml",
                                 fmt::format(R"(<model><colors from="{}"/><use model="{}"/></model>)", palette, key));
                }
                const int triangles = Shared<ModelLibrary>().Get(shown, *detail)->triangleCount();
                // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole key
                // becomes the name.
                std::string name = key.substr(key.rfind('/') + 1);
                if (!palette.empty())
                    name += ", " + palette.substr(palette.rfind('/') + 1);
                // Turns of -30 and 150 are half a circle apart, so the second view shows exactly
                // the far side. At the default size it is 180 * 2 / 3 = 120 pixels. The option's
                // minimum of 32 keeps that from reaching 0, which would ask for the battle's
                // scale. Braces evaluate left to right, so the shots run in this order.
                const Bitmap views[] = {studio.Shoot(shown, -30, SheetPitch, options.size),
                                        studio.Shoot(shown, 150, SheetPitch, options.size * 2 / 3),
                                        studio.Shoot(shown, 40, BattlePitch, 0)};
                tiles.push_back({fmt::format("{} ({})", name, triangles), SideBySide(views)});
            }
        ContactSheet::Lay(tiles, options.width, {0x1d, 0x24, 0x38, 0xff}).SavePng(options.output);
        // Counts models, not tiles: five models in two palettes make ten tiles but print 5.
        fmt::print("{}: {} models\n", options.output, keys.size());
    } catch (const std::exception& error) {
        // An exception while drawing leaves the loop before SavePng, so no half-filled sheet is
        // written.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

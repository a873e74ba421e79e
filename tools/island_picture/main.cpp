// island_picture: builds islands as the battle does and draws each with the game's own renderer, from the battle
// camera's opening angle, into content/art/AtlasCampaign/NAME.png, where NAME is the island's name in the campaign.
// Run it again after an island has changed. With --sheet it also lays all it drew on one labelled contact sheet.

#include "battle/island/IslandBuilder.h"
#include "battle/island/IslandMap.h"
#include "battle/physics/LayerHelper.h"
#include "data/battle/IslandsOutsideConfig.h"
#include "engine/Engine.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/scene/Node.h"
#include "sheets/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace ostrabay;

namespace {

// The battle's camera opens at this turn and looks down this steeply.
constexpr float OpeningTurn = 315;
constexpr float Pitch = 38;

struct Options {
    std::string content = "content";
    std::vector<std::string> islands; // Keys such as islands/1-1; all named islands when empty.
    int width = 480;
    int height = 300; // Drawn taller, as the screen allows, and cut to this.
    std::string sheet;
};

Bitmap Shoot(Engine& engine, const std::string& key, int width, int height) {
    const IslandMap map = IslandMap::Load(key);
    const BuiltIsland built = IslandBuilder::Build(map);
    const CameraAdjust& frame = built.island->cameraAdjust();
    Node& cameraNode = Node::Create("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetClipPlanes(0.5f, 600);
    camera.SetBackground(Color::Rgb(0x2c8fc4));
    const Vec3 middle(frame.center().x, 1, frame.center().z);
    // Where the battle's camera stands: turned about the island from due south of it, and raised.
    const Vec3 towardsCamera =
        Math::AngleAxis(OpeningTurn, Math::Up) * (Math::AngleAxis(Pitch, Math::Right) * Vec3(0, 0, -1));
    cameraNode.SetPosition(middle + towardsCamera * 200.0f);
    cameraNode.LookAt(middle);
    // The screen is never wider than 3:4, so the picture is drawn that tall and its middle kept. The land's radius
    // fills its width, with a little sea on either side.
    const int tall = width * 4 / 3;
    camera.SetOrthographicSize(frame.islandRadius() * 2.1f);
    Shared<Screen>().FitWindow(width, tall);
    engine.Step();
    engine.Step();
    const Bitmap whole = OffscreenDisplay::Capture();
    Bitmap shot(width, height);
    const int top = (whole.height - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shot.At(x, y) = whole.At(x, top + y);
    cameraNode.Destroy();
    built.root->Destroy();
    engine.Step();
    return shot;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws each campaign island into its picture in the campaign atlas.");
    app.add_option("islands", options.islands, "Island keys such as islands/1-1 (all named islands when none)");
    app.add_option("--content", options.content, "The content folder to write into");
    app.add_option("--width", options.width, "Pixels across")->check(CLI::Range(64, 2048));
    app.add_option("--height", options.height, "Pixels down, at most 4/3 of those across")->check(CLI::Range(64, 2048));
    app.add_option("--sheet", options.sheet, "Also lay the pictures on this contact sheet (PNG)");
    CLI11_PARSE(app, argc, argv);
    if (options.height > options.width * 4 / 3) {
        fmt::print(stderr, "island_picture: --height may be at most 4/3 of --width\n");
        return 2;
    }

    TemporaryDirectory data;
    Engine engine(HostSettings{.dataDirectory = data.path()});
    Log::SetMinimumLevel(LogLevel::Error);
    try {
        LayerHelper::Setup();
        Node& sun = Node::Create("Sun");
        sun.SetEulerAngles({50, 130, 0});
        sun.AddComponent<Environment>();
        Quality::SetLevel(Quality::High);
        const auto names = LoadJson<IslandsOutsideConfig>("config/IslandsOutsideConfig.json");
        const std::filesystem::path folder = std::filesystem::path(options.content) / "art" / "AtlasCampaign";
        std::filesystem::create_directories(folder);
        int drawn = 0;
        std::vector<ContactSheet::Tile> tiles;
        for (const auto& [name, island] : names._islands) {
            const std::string& key = island.AssetReferenceGUID();
            if (!options.islands.empty() && std::ranges::find(options.islands, key) == options.islands.end())
                continue;
            Bitmap picture = Shoot(engine, key, options.width, options.height);
            picture.SavePng(folder / (name + ".png"));
            if (!options.sheet.empty())
                tiles.push_back({key.substr(key.rfind('/') + 1) + " " + name, std::move(picture)});
            ++drawn;
        }
        if (!options.sheet.empty())
            ContactSheet::Lay(tiles, options.width * 6 + 80, {0x1d, 0x24, 0x38, 0xff}).SavePng(options.sheet);
        fmt::print("{}: {} islands\n", folder.string(), drawn);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

// The islands: every map reads and builds, each built island keeps what the battle rules rely on, and the weather and
// fog it names have their templates.

#include "battle/island/IslandProof.h"
#include "battle/physics/LayerHelper.h"
#include "content_check/ContentRule.h"
#include "data/battle/AssetHolder.h"
#include "data/battle/FogsConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Serialize.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace ostrabay {

namespace {

bool HasTemplate(const std::string& key) {
    return !key.empty() && Content::Exists(key + ".xml");
}

// The weather and fog templates an island's map names.
void CheckWeather(const IslandMap& map, const AssetHolder& assets, const FogsConfig& fogs, const std::string& file,
                  ContentReport& report) {
    const WeatherConfig& weather = map.weather();
    if (weather._weatherID != WeatherID::None && !HasTemplate(assets.GetWeather(weather._weatherID)))
        report.AddAt(file, "weather:",
                     "weather " + std::string(EnumName(weather._weatherID)) +
                         " has no template in config/Assets.json weatherARs");
    if (!HasTemplate(fogs.GetFogTemplate(weather._fogID).key))
        report.AddAt(file,
                     "fog:", "fog " + std::string(EnumName(weather._fogID)) + " has no template in config/Fogs.json");
}

void CheckIslands(ContentReport& report) {
    LayerHelper::Setup();
    AssetHolder assets;
    FogsConfig fogs;
    try {
        assets = LoadJson<AssetHolder>("config/Assets.json");
        fogs = LoadJson<FogsConfig>("config/Fogs.json");
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
    for (const std::string& file : Content::List("islands", ".txt")) {
        BuiltIsland built;
        try {
            const IslandMap map = IslandMap::Parse(Content::Read(file), file);
            CheckWeather(map, assets, fogs, file, report);
            built = IslandBuilder::Build(map);
            built.island->PrepareBattle();
            for (const std::string& problem : IslandProof::Check(map, built))
                report.Add(file, 0, problem);
            for (const std::string& problem : IslandProof::CheckLesson(built))
                report.AddAt(file, "lesson:", problem);
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
        }
        // Gone before the next one is built, or the colliders of every island would meet in the physics.
        if (built.root) {
            built.root->Destroy();
            Scene::FinishPendingDestruction();
        }
    }
}

} // namespace

REGISTER_CONTENT_RULE("islands", CheckIslands);

} // namespace ostrabay

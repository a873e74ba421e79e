// The islands: every map reads and builds, and each built island keeps what the battle rules rely on.

#include "battle/island/IslandProof.h"
#include "battle/physics/LayerHelper.h"
#include "content_check/ContentRule.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace ostrabay {

namespace {

void CheckIslands(ContentReport& report) {
    LayerHelper::Setup();
    for (const std::string& file : Content::List("islands", ".txt")) {
        BuiltIsland built;
        try {
            const IslandMap map = IslandMap::Parse(Content::Read(file), file);
            built = IslandBuilder::Build(map);
            built.island->PrepareBattle();
            for (const std::string& problem : IslandProof::Check(map, built))
                report.Add(file, 0, problem);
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

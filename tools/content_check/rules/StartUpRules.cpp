// What the game reads before its first screen, read by the game's own code: the registry of configs with every member's
// file, the balance tables that their steps load, and the sprite atlases. The first fault of each stops the game at
// start-up, so it is the one reported here; the other rules look further into each file.

#include "content_check/ContentRule.h"
#include "data/config/GameConfig.h"
#include "data/config/SpriteAtlas.h"
#include "data/ids/AtlasType.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <memory>

namespace ostrabay {

namespace {

void CheckStartUp(ContentReport& report) {
    for (const AtlasType type : EnumValues<AtlasType>()) {
        try {
            SpriteAtlas atlas(EnumName(type));
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
        }
    }
    std::unique_ptr<GameConfig> config;
    try {
        config = std::make_unique<GameConfig>();
        config->RuntimeInit();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

} // namespace

REGISTER_CONTENT_RULE("start-up", CheckStartUp);

} // namespace ostrabay

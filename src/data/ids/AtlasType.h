#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A sprite atlas that stays loaded for the whole run.
ENUM(AtlasType, AtlasCampaign = 0, AtlasCommander = 1, AtlasCommon = 2, AtlasItem = 3, AtlasMainMenu = 4, AtlasShop = 5,
     AtlasSkillTree = 6, AtlasGameMode = 7, AtlasSetting = 8);

} // namespace ostrabay

// What raising a gear slot from each level to the next costs.
#pragma once

#include "data/items/BaseItemConfig.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

struct LevelUpConfigCsv {
    int level = 0;
    BaseItemConfig reward;
};

struct LevelUpConfig {
    int level = 0;
    std::vector<BaseItemConfig> rewards; // The price; blueprints take the slot as their id when paid.

    FIELDS(LevelUpConfig, level, rewards)
};

struct GearUpgradeConfig {
    std::vector<LevelUpConfigCsv> gearUpgradesCsv;
    OrderedMap<int, LevelUpConfig> gearUpgrades;

    // A missing level is stored empty, which reads as a free enhancement.
    LevelUpConfig& GetGearUpgradeConfig(int level);
    // The authoring fold of the import rows; the game never runs it.
    void Convert();

    FIELDS(GearUpgradeConfig, gearUpgrades)
};

} // namespace ostrabay

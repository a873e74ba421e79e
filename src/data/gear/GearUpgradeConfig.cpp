/*
 * Folds flat import rows into one entry for each level: two rows for level 3 give a single level 3
 * entry that holds both rewards.
 */
#include "data/gear/GearUpgradeConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(GearUpgradeConfig, "GearUpgrade");

LevelUpConfig& GearUpgradeConfig::GetGearUpgradeConfig(int level) {
    return Lookup::GetOrCreate(gearUpgrades, &LevelUpConfig::level, level);
}

void GearUpgradeConfig::Convert() {
    Import::Rebuild(gearUpgrades, gearUpgradesCsv, [this](const LevelUpConfigCsv& row) {
        GetGearUpgradeConfig(row.level).rewards.push_back(row.reward.Clone());
    });
}

} // namespace ostrabay

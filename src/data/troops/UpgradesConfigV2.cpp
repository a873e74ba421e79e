/*
 * Parses the five level tables from their text assets; until RuntimeInit has run, the level
 * queries have no rows from those assets to work on.
 */
#include "data/troops/UpgradesConfigV2.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG_STEP(UpgradesConfigV2, "UpgradesV2", Upgrades, RuntimeInit);

void UpgradesConfigV2::RuntimeInit() {
    _commanderUpgradeCSV.ApplyCSV(_commanderUpgradeTA);
    _attackerUpgradeCSV.ApplyCSV(_attackerUpgradeTA);
    _towerLevelCSV.ApplyCSV(_towerLevelTA);
    _dungeonLevelCSV.ApplyCSV(_dungeonLevelTA);
    _roguelikeLeveCSV.ApplyCSV(_roguelikeLevelTA);
}

} // namespace ostrabay

/*
 * Fills the parsed gear tables from their text assets. Until RuntimeInit has run, the table
 * accessors give tables that hold nothing from those assets.
 */
#include "data/gear/GearsConfig.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG_STEP(GearsConfig, "Gears", Gears, RuntimeInit);

void GearsConfig::RuntimeInit() {
    _slotUpgradeCostCSV.ApplyCSV(_slotUpgradeCostTextAsset);
    _gearBaseStatCSV.ApplyCSV(_gearBaseStatTextAsset);
    _gearItemCSV.ApplyCSV(_gearItemTextAsset);
    _gearLevelUpCSV.ApplyCSV(_gearLevelUpTextAsset);
    _rarityBaseRateCSV.ApplyCSV(_rarityBaseRateTextAsset);
    _gearSameSetBonusCSV.ApplyCSV(_gearSameSetBonusTextAsset);
}

} // namespace ostrabay

// The gear data: the items, their stats by slot and grade, the set bonuses, and the merge and unmerge recipes.
#pragma once

#include "data/gear/GearItemCSV.h"
#include "data/gear/GearSameSetBonusCSV.h"
#include "data/gear/GearStatCSV.h"
#include "data/gear/GearsMergeConfig.h"
#include "data/gear/RarityBaseRateCSV.h"

namespace ostrabay {

// Holds two forms of the gear data: the recipes and raw text assets, which are listed as fields,
// and the private tables parsed from those texts.
struct GearsConfig {
    GearsMergeConfig _mergeConfig;
    GearsUnmergeConfig _unmergeConfig;
    OrderedMap<RarityID, int> _substatCountConfig; // Authored; nothing reads it.
    TextAsset _gearItemTextAsset;
    TextAsset _slotUpgradeCostTextAsset;
    TextAsset _gearBaseStatTextAsset;
    TextAsset _gearLevelUpTextAsset;
    TextAsset _rarityBaseRateTextAsset;
    TextAsset _gearSameSetBonusTextAsset;

    // The text assets must be in place before this runs, because each table is filled from its own
    // asset here.
    void RuntimeInit();

    const GearsMergeConfig& MergeConfig() const { return _mergeConfig; }
    const GearsUnmergeConfig& UnmergeConfig() const { return _unmergeConfig; }
    // The accessors return references to members, so a caller must not keep one longer than this
    // config lives.
    const GearBaseStatCSV& GearBaseStat() const { return _gearBaseStatCSV; }
    const GearItemCSV& GearItem() const { return _gearItemCSV; }
    const GearLevelUpCSV& GearLevelUp() const { return _gearLevelUpCSV; }
    const RarityBaseRateCSV& RarityBaseRate() const { return _rarityBaseRateCSV; }
    const GearSameSetBonusCSV& GearSameSetBonus() const { return _gearSameSetBonusCSV; }

    // The parsed tables are left out because they derive from the texts. A new table needs its
    // asset listed here and its own ApplyCSV line in RuntimeInit.
    FIELDS(GearsConfig, _mergeConfig, _unmergeConfig, _substatCountConfig, _gearItemTextAsset,
           _slotUpgradeCostTextAsset, _gearBaseStatTextAsset, _gearLevelUpTextAsset, _rarityBaseRateTextAsset,
           _gearSameSetBonusTextAsset)

private:
    SlotUpgradeCostCSV _slotUpgradeCostCSV;
    GearBaseStatCSV _gearBaseStatCSV;
    GearItemCSV _gearItemCSV;
    GearLevelUpCSV _gearLevelUpCSV;
    RarityBaseRateCSV _rarityBaseRateCSV;
    GearSameSetBonusCSV _gearSameSetBonusCSV;
};

} // namespace ostrabay

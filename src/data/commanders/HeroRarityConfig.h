// Which levels of a commander's skills its level unlocks, and how many passive skills each rarity has.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/SkillType.h"
#include "foundation/csv/BaseCSV.h"

#include <vector>

namespace ostrabay {

struct HeroRaritySkillLevelRowCSV : BaseRowCSV {
    SkillType skillType = SkillType::Active;
    int ThSkill = 0; // The passive slot, from 1.
    int SkillLevel = 0;
    int CommanderLevel = 0; // The level from which the row applies.

    FIELDS(HeroRaritySkillLevelRowCSV, skillType, ThSkill, SkillLevel, CommanderLevel)
    static constexpr CsvColumn CsvColumns[] = {{"skillType", "Skill Type"},
                                               {"ThSkill", "Skill Index (ThSkill)"},
                                               {"SkillLevel", "Skill Level"},
                                               {"CommanderLevel", "Commander Level"}};
};

class HeroRaritySkillLevelCSV : public BaseCSV<HeroRaritySkillLevelRowCSV> {
public:
    // The highest active level unlocked; every commander shares one ladder.
    int GetActiveSkillLevel(int commanderLevel) const;
    // One entry per passive slot of the commander's rarity.
    std::vector<int> GetPassiveSkillLevels(CommanderID commanderID, int commanderLevel) const;
};

struct HeroRarityConfig {
    TextAsset _skillLevelTextAsset;

    void RuntimeInit() { _skillLevelCSV.ApplyCSV(_skillLevelTextAsset); }
    int GetActiveSkillLevel(int commanderLevel) const { return _skillLevelCSV.GetActiveSkillLevel(commanderLevel); }
    std::vector<int> GetPassiveSkillLevels(CommanderID commanderID, int commanderLevel) const {
        return _skillLevelCSV.GetPassiveSkillLevels(commanderID, commanderLevel);
    }
    static int GetPassiveSkillCount(CommanderID commanderID);

    const HeroRaritySkillLevelCSV& SkillLevelCSV() const { return _skillLevelCSV; }

    FIELDS(HeroRarityConfig, _skillLevelTextAsset)

private:
    HeroRaritySkillLevelCSV _skillLevelCSV;
};

} // namespace ostrabay

/*
 * Derives skill levels from a commander's level by scanning the rows, and sizes the passive list
 * by rarity.
 */
#include "data/commanders/HeroRarityConfig.h"

#include "data/commanders/CommanderExts.h"

#include <algorithm>

namespace ostrabay {

int HeroRaritySkillLevelCSV::GetActiveSkillLevel(int commanderLevel) const {
    int level = 0;
    // Taking the maximum makes row order irrelevant; 0 means that no row applies yet.
    for (const HeroRaritySkillLevelRowCSV& row : _rows)
        if (row.skillType == SkillType::Active && row.CommanderLevel <= commanderLevel)
            level = std::max(level, row.SkillLevel);
    return level;
}

std::vector<int> HeroRaritySkillLevelCSV::GetPassiveSkillLevels(CommanderID commanderID, int commanderLevel) const {
    std::vector<int> levels(HeroRarityConfig::GetPassiveSkillCount(commanderID), 0);
    // Slots count from 1 and the list from 0, so slot 2 fills levels[1]. Rows for slots beyond the
    // rarity's count are skipped, which keeps the index in range.
    for (const HeroRaritySkillLevelRowCSV& row : _rows)
        if (row.skillType == SkillType::Passive && row.ThSkill >= 1 && row.ThSkill <= std::ssize(levels) &&
            row.CommanderLevel <= commanderLevel)
            levels[row.ThSkill - 1] = std::max(levels[row.ThSkill - 1], row.SkillLevel);
    return levels;
}

int HeroRarityConfig::GetPassiveSkillCount(CommanderID commanderID) {
    switch (CommanderExts::ToRarityID(commanderID)) {
    case HeroRarityID::Mythic: return 3;
    case HeroRarityID::Ascended: return 4;
    default: return 2;
    }
}

} // namespace ostrabay

// The stat scale of raiders by level in a mode whose levels go on for ever: one cycle of multipliers that repeats,
// each cycle adding the growth of the one before.
#pragma once

#include "foundation/csv/BaseCSV.h"

namespace ostrabay {

struct AttackerTowerDungeonLevelRowCSV : BaseRowCSV {
    int LevelBase = 0;        // For the table's author: look-ups go by position.
    float StatAddPercent = 0; // A multiplier: 1 leaves a stat as it is.

    FIELDS(AttackerTowerDungeonLevelRowCSV, LevelBase, StatAddPercent)
    static constexpr CsvColumn CsvColumns[] = {{"LevelBase", "Level Base"}, {"StatAddPercent", "Stat Add Percent"}};
};

class AttackerTowerDungeonLevelCSV : public BaseCSV<AttackerTowerDungeonLevelRowCSV> {
public:
    // A bonus fraction: a multiplier of 1.2 gives 0.2. An empty table or a level below 1 is logged; the first gives
    // 0, the second counts as level 1.
    float GetStatScale(int attackerLevel) const;
};

} // namespace ostrabay

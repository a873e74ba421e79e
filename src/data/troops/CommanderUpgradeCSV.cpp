/*
 * Sums per-level bonuses over segments of levels, and reports the highest level that the table
 * covers.
 */
#include "data/troops/CommanderUpgradeCSV.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

LevelBonus CommanderUpgradeCSV::GetBonusPercent(int commanderLevel) const {
    if (commanderLevel <= 0) {
        Log::Error("GetBonusPercent at level {0} fail!", commanderLevel);
        return {};
    }
    LevelBonus sum;
    // Starts at 1 because level 1 is the base and earns nothing.
    int previous = 1;
    // Needs rows in ascending order of UpperLevel. With 0.02 per level up to 10 and 0.03 up to 20,
    // level 15 gives 9 * 0.02 + 5 * 0.03 = 0.33.
    for (const CommanderUpgradeRowCSV& row : _rows) {
        const int levels = row.UpperLevel < commanderLevel ? row.UpperLevel - previous : commanderLevel - previous;
        sum.attack += static_cast<float>(levels) * row.AttackAddPercent;
        sum.health += static_cast<float>(levels) * row.HealthAddPercent;
        sum.defense += static_cast<float>(levels) * row.DefenseAddPercent;
        if (row.UpperLevel >= commanderLevel)
            break;
        previous = row.UpperLevel;
    }
    return sum;
}

int CommanderUpgradeCSV::GetMaxLevelCanReach() const {
    // std::ranges::max needs a non-empty range. As it compares all rows, this result does not
    // depend on their order.
    if (_rows.empty()) {
        Log::Error("CommanderUpgradeCSV | GetMaxLevelCanReach: the table is empty");
        return 0;
    }
    return std::ranges::max(_rows, {}, &CommanderUpgradeRowCSV::UpperLevel).UpperLevel;
}

} // namespace ostrabay

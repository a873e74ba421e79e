/*
 * Turns a level without upper limit into a stat bonus by wrapping round a finite table and adding
 * the table's growth once for each completed cycle.
 */
#include "data/troops/AttackerTowerDungeonLevelCSV.h"

#include "engine/core/Log.h"

namespace ostrabay {

float AttackerTowerDungeonLevelCSV::GetStatScale(int attackerLevel) const {
    // Has to come before the division by the row count and the calls to front and back, which need
    // at least one row.
    if (_rows.empty()) {
        Log::Error("AttackerTowerDungeonLevelCSV | GetStatScale level {0}: the table is empty", attackerLevel);
        return 0;
    }
    if (attackerLevel < 1) {
        Log::Error("AttackerTowerDungeonLevelCSV | GetStatScale level {0}: levels start at 1", attackerLevel);
        attackerLevel = 1;
    }
    const int count = static_cast<int>(_rows.size());
    const int k = attackerLevel - 1;
    const int cycles = k / count;
    const float growth = _rows.back().StatAddPercent - _rows.front().StatAddPercent;
    // With multipliers 1.0, 1.1 and 1.2, level 5 gives k = 4, one full cycle and growth 0.2. Row 1
    // then yields 1.1 + 0.2 - 1 = 0.3.
    return _rows[k - cycles * count].StatAddPercent + growth * static_cast<float>(cycles) - 1;
}

} // namespace ostrabay

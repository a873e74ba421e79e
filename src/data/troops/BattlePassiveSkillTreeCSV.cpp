/*
 * Looks up passive values by class and key with a linear search that both getters share. Each
 * getter turns a null result into a logged default, so callers get a value either way.
 */
#include "data/troops/BattlePassiveSkillTreeCSV.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

// The key must match exactly, including case, and the first matching row wins. The pointer refers
// into _rows, so it must not be kept across a change to the table.
const BattlePassiveSkillRowCSV* BattlePassiveSkillTreeCSV::Find(DefenderClassID classID, const std::string& key) const {
    const auto found = std::ranges::find_if(
        _rows, [&](const BattlePassiveSkillRowCSV& row) { return row.defenderClassID == classID && row.Key == key; });
    return found == _rows.end() ? nullptr : &*found;
}

SkillStat BattlePassiveSkillTreeCSV::GetValuePecent(DefenderClassID classID, const std::string& key) const {
    if (const BattlePassiveSkillRowCSV* row = Find(classID, key))
        return {row->Value, row->IsPercent};
    Log::Error("BattlePassiveSkillTreeCSV | GetValuePecent classID {0} key {1} fail!", classID, key);
    return {};
}

// Returns the bare number without IsPercent. A caller that must tell a percentage from a flat
// amount needs GetValuePecent.
float BattlePassiveSkillTreeCSV::GetValue(DefenderClassID classID, const std::string& key) const {
    if (const BattlePassiveSkillRowCSV* row = Find(classID, key))
        return row->Value;
    Log::Error("BattlePassiveSkillTreeCSV | GetValue classID {0} key {1} fail!", classID, key);
    return 0;
}

} // namespace ostrabay

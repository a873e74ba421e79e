/*
 * Answers what a skill parameter is worth at a level by searching the loaded rows and remembering
 * what it finds. The four stat getters differ in the row test, the cache and the error text that
 * they hand to Lookup, which does the searching for all of them. The level plays no part in
 * choosing the row: it only picks the column that GetValueAtLevel reads from the row found.
 */
#include "data/troops/TroopSkillCSV.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

float TroopSkillRowCSV::GetValueAtLevel(int level) const {
    switch (level) {
    case 1: return Level1;
    case 2: return Level2;
    case 3: return Level3;
    case 4: return Level4;
    case 5: return Level5;
    default: return 0;
    }
}

// Walks down from 5, so a gap below the top does not matter: values 10, 0, 30, 0, 0 give 3. Level
// 1 is not tested, which is why a row of zeros still gives 1.
int TroopSkillRowCSV::GetMaxLevel() const {
    for (int level = 5; level > 1; --level)
        if (GetValueAtLevel(level) > 0)
            return level;
    return 1;
}

template <class Id, class Match>
SkillStat TroopSkillCSV::Lookup(std::map<std::tuple<Id, int, int, std::string>, SkillStat>& cache, Id id, int thSkill,
                                int level, const std::string& key, Match match, std::string_view failure) {
    const auto cacheKey = std::make_tuple(id, thSkill, level, key);
    if (const auto cached = cache.find(cacheKey); cached != cache.end())
        return cached->second;
    const auto row =
        std::ranges::find_if(_rows, [&](const TroopSkillRowCSV& each) { return match(each) && each.Key == key; });
    if (row == _rows.end()) {
        // Leaves before the cache is written, so a repeated miss searches all rows again.
        Log::Error(failure, id, level, key);
        return {};
    }
    // A level outside 1 to 5 still counts as found when the row exists: level 6 stores value 0
    // with the row's own percent flag, and nothing is logged.
    return cache[cacheKey] = {row->GetValueAtLevel(level), row->IsPercent};
}

// Active rows are matched without looking at their ThSkill, so the 0 only fills that place in the
// cache key.
SkillStat TroopSkillCSV::GetActiveStats(CommanderID commanderID, int level, const std::string& key) {
    return Lookup(
        _defenderActiveStats, commanderID, 0, level, key,
        [&](const TroopSkillRowCSV& row) { return row.commanderID == commanderID && row.type == SkillType::Active; },
        "GetActiveStat commanderID {0} level {1} key {2} fail!");
}

SkillStat TroopSkillCSV::GetActiveStats(AttackerID attackerID, int level, const std::string& key) {
    return Lookup(
        _attackerActiveStats, attackerID, 0, level, key,
        [&](const TroopSkillRowCSV& row) { return row.attackerID == attackerID && row.type == SkillType::Active; },
        "GetActiveStat attackerID {0} level {1} key {2} fail!");
}

SkillStat TroopSkillCSV::GetPassiveStats(CommanderID commanderID, int thSkill, int level, const std::string& key) {
    return Lookup(
        _defenderPassiveStats, commanderID, thSkill, level, key,
        [&](const TroopSkillRowCSV& row) {
            return row.commanderID == commanderID && row.type == SkillType::Passive && row.ThSkill == thSkill;
        },
        "GetPassiveStats commanderID {0} level {1} key {2} fail!");
}

SkillStat TroopSkillCSV::GetPassiveStats(AttackerID attackerID, int thSkill, int level, const std::string& key) {
    return Lookup(
        _attackerPassiveStats, attackerID, thSkill, level, key,
        [&](const TroopSkillRowCSV& row) {
            return row.attackerID == attackerID && row.type == SkillType::Passive && row.ThSkill == thSkill;
        },
        "GetPassiveStats attackerID {0} level {1} key {2} fail!");
}

std::vector<TroopSkillRowCSV> TroopSkillCSV::GetListTroopSkillRowCSV(CommanderID commanderID) const {
    std::vector<TroopSkillRowCSV> rows;
    std::ranges::copy_if(_rows, std::back_inserter(rows),
                         [&](const TroopSkillRowCSV& row) { return row.commanderID == commanderID; });
    return rows;
}

} // namespace ostrabay

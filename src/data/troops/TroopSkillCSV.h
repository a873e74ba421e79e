// The parameters of commanders' and bosses' skills, by skill, key and level, remembered once asked for.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/SkillType.h"
#include "foundation/csv/BaseCSV.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ostrabay {

// One parameter at one level. The default, a flat 0, is also what a failed lookup returns, so a
// caller cannot tell the two apart from the result.
struct SkillStat {
    float value = 0;
    // Copied from the row, where one flag covers all five levels.
    bool isPercent = false;

    bool operator==(const SkillStat&) const = default;
};

// One parameter of one skill, with a column for each level. Rows of the same skill are told apart
// by Key, and if two rows match a lookup, the first one wins.
struct TroopSkillRowCSV : BaseRowCSV {
    CommanderID commanderID{}; // Blank in the bosses' table.
    AttackerID attackerID{};   // Blank in the commanders' table.
    SkillType type = SkillType::Active;
    int ThSkill = 0; // Which passive skill, from 1.
    std::string Key;
    bool IsPercent = false;
    float Level1 = 0;
    float Level2 = 0;
    float Level3 = 0;
    float Level4 = 0;
    float Level5 = 0;

    // 0 outside levels 1 to 5.
    float GetValueAtLevel(int level) const;
    // The highest level with a value above 0, and at least 1.
    int GetMaxLevel() const;

    FIELDS(TroopSkillRowCSV, commanderID, attackerID, type, ThSkill, Key, IsPercent, Level1, Level2, Level3, Level4,
           Level5)
    static constexpr CsvColumn CsvColumns[] = {{"commanderID", "Commander ID"}, {"attackerID", "Attacker ID"},
                                               {"type", "Skill Type"},          {"ThSkill", "Skill Index (ThSkill)"},
                                               {"IsPercent", "Is Percent"},     {"Level1", "Level 1"},
                                               {"Level2", "Level 2"},           {"Level3", "Level 3"},
                                               {"Level4", "Level 4"},           {"Level5", "Level 5"}};
};

// The stat getters are not const because they fill the caches below. The type of the id decides
// which id column is compared and which cache is used.
class TroopSkillCSV : public BaseCSV<TroopSkillRowCSV> {
public:
    // A missing parameter is logged at every ask and gives (0, false).
    SkillStat GetActiveStats(CommanderID commanderID, int level, const std::string& key);
    SkillStat GetActiveStats(AttackerID attackerID, int level, const std::string& key);
    // `thSkill` must equal the row's ThSkill exactly, and it is part of the cache key, so two
    // passive skills may use the same parameter key.
    SkillStat GetPassiveStats(CommanderID commanderID, int thSkill, int level, const std::string& key);
    SkillStat GetPassiveStats(AttackerID attackerID, int thSkill, int level, const std::string& key);

    // Drops the percent flag. Where a parameter may be either flat or a percentage, GetActiveStats
    // is the one to ask.
    float GetActiveStat(CommanderID commanderID, int level, const std::string& key) {
        return GetActiveStats(commanderID, level, key).value;
    }
    float GetActiveStat(AttackerID attackerID, int level, const std::string& key) {
        return GetActiveStats(attackerID, level, key).value;
    }
    float GetPassiveStat(CommanderID commanderID, int thSkill, int level, const std::string& key) {
        return GetPassiveStats(commanderID, thSkill, level, key).value;
    }
    float GetPassiveStat(AttackerID attackerID, int thSkill, int level, const std::string& key) {
        return GetPassiveStats(attackerID, thSkill, level, key).value;
    }

    // The commander's rows in file order.
    std::vector<TroopSkillRowCSV> GetListTroopSkillRowCSV(CommanderID commanderID) const;

private:
    // Defined in the .cpp, which works because the getters that call it are defined there too; a
    // call from another source file would not link. `failure` is a format text that receives the
    // id, the level and the key, in that order.
    template <class Id, class Match>
    SkillStat Lookup(std::map<std::tuple<Id, int, int, std::string>, SkillStat>& cache, Id id, int thSkill, int level,
                     const std::string& key, Match match, std::string_view failure);

    // Active and passive results are kept apart because the key does not hold the skill type: a
    // passive skill asked for with index 0 would otherwise meet the entries of active ones.
    std::map<std::tuple<CommanderID, int, int, std::string>, SkillStat> _defenderActiveStats;
    std::map<std::tuple<CommanderID, int, int, std::string>, SkillStat> _defenderPassiveStats;
    std::map<std::tuple<AttackerID, int, int, std::string>, SkillStat> _attackerActiveStats;
    std::map<std::tuple<AttackerID, int, int, std::string>, SkillStat> _attackerPassiveStats;
};

} // namespace ostrabay

// Stat bonuses by level: segments of levels, each with the bonus that one level inside it adds.
#pragma once

#include "foundation/csv/BaseCSV.h"

namespace ostrabay {

struct LevelBonus {
    float attack = 0;
    float health = 0;
    float defense = 0;

    bool operator==(const LevelBonus&) const = default;
};

struct CommanderUpgradeRowCSV : BaseRowCSV {
    int UpperLevel = 0; // The segment's last level.
    float AttackAddPercent = 0;
    float HealthAddPercent = 0;
    float DefenseAddPercent = 0;

    FIELDS(CommanderUpgradeRowCSV, UpperLevel, AttackAddPercent, HealthAddPercent, DefenseAddPercent)
    static constexpr CsvColumn CsvColumns[] = {{"UpperLevel", "Upper Level"},
                                               {"AttackAddPercent", "Attack Add Percent"},
                                               {"HealthAddPercent", "Health Add Percent"},
                                               {"DefenseAddPercent", "Defense Add Percent"}};
};

class CommanderUpgradeCSV : public BaseCSV<CommanderUpgradeRowCSV> {
public:
    // Fractions gained from level 1 on; a level past the last segment gets no more. Level 0 or less logs and gives 0.
    LevelBonus GetBonusPercent(int commanderLevel) const;
    // 0, logged, for an empty table.
    int GetMaxLevelCanReach() const;
};

} // namespace ostrabay

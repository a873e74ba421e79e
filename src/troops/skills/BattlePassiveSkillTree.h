// The class bonuses that the player's skill tree gives the defending side for one battle, each grown by the class's
// passive level and by how many of the battle's start teams are of that class.
#pragma once

#include "data/ids/CommanderID.h"
#include "troops/troop/ClassPassiveBonuses.h"

#include <string>
#include <vector>

namespace ostrabay {

class BattlePassiveSkillTreeCSV;

class BattlePassiveSkillTree : public ClassPassiveBonuses {
public:
    static constexpr float DEFAULT_STAT_VALUE = 0;

    // Once a battle, with the class of each start team and the tree's table.
    void PrepareBattle(const std::vector<DefenderClassID>& startTeamClasses, const BattlePassiveSkillTreeCSV& csv);

    float SwordComboRate(const Troop& troop) const override;
    DefenseCut SpearReduceDef(const Troop& troop) const override;
    float BowHigherBonusDamage(const Troop& troop) const override;
    float ShieldReduceRangeAttack(const Troop& troop) const override;
    SkillBuff MageSkillDamageBuff(const Troop& troop) const override;

    // A table value; 0, logged, for a missing key.
    static float GetConfigValue(const BattlePassiveSkillTreeCSV& csv, DefenderClassID classID, const std::string& key);

private:
    // base + per level above 1 (at level 1 or more) + per commander beyond the first (with one or more).
    static float GetStatValue(const BattlePassiveSkillTreeCSV& csv, DefenderClassID classID, int passiveLevel,
                              int commanders, const char* baseKey, const char* perLevelKey,
                              const char* perCommanderKey);

    float _swordComboRate = DEFAULT_STAT_VALUE;
    float _shieldReduceRangeAttack = DEFAULT_STAT_VALUE;
    float _spearReduceDefRate = DEFAULT_STAT_VALUE;
    float _spearReduceDefPercent = DEFAULT_STAT_VALUE;
    float _spearReduceDefDuration = DEFAULT_STAT_VALUE;
    float _bowHigherBonusDamage = DEFAULT_STAT_VALUE;
    float _mageSkillDamageBuff = DEFAULT_STAT_VALUE;
    float _mageEffectDurationBuff = DEFAULT_STAT_VALUE;
};

} // namespace ostrabay

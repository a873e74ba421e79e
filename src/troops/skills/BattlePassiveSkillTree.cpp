/*
 * Works out the passive bonuses of the defender classes for one battle and hands them to troops of
 * the matching class. PrepareBattle combines each class's passive level, its number of commanders
 * in the starting team and the CSV values, and stores the results per class. The query methods
 * only read those stored numbers, so PrepareBattle has to run before they give this battle's
 * values. Since nothing is stored per troop, each query first checks the troop's class.
 */
#include "troops/skills/BattlePassiveSkillTree.h"

#include "data/ids/SkillTreeKey.h"
#include "data/troops/BattlePassiveSkillTreeCSV.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "troops/stats/StatQueries.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

namespace {

// The defence check comes first, so the defender ID is compared only for defending troops.
bool IsDefenderOf(const Troop& troop, DefenderClassID classID) {
    return troop.classify().IsDefense() && troop.classify()._defenderID == classID;
}

} // namespace

// Each run assigns the stored values anew instead of adding to them, so preparing another battle
// does not pile up bonuses.
void BattlePassiveSkillTree::PrepareBattle(const std::vector<DefenderClassID>& startTeamClasses,
                                           const BattlePassiveSkillTreeCSV& csv) {
    using namespace SkillTreeKey;
    for (const DefenderClassID classID : EnumValues<DefenderClassID>()) {
        const int level = Shared<StatAnswers>()->SkillTreePassiveLevel(classID);
        // Duplicates matter here: a team of Sword, Sword and Bow counts 2 for Sword, 1 for Bow and
        // 0 for the others.
        const int n = static_cast<int>(std::ranges::count(startTeamClasses, classID));
        // Binds the class, level and count of this round of the loop, so the cases below name only
        // their three config keys.
        const auto value = [&](const char* base, const char* perLevel, const char* perCommander) {
            return GetStatValue(csv, classID, level, n, base, perLevel, perCommander);
        };
        switch (classID) {
        case DefenderClassID::Sword:
            _swordComboRate =
                value(sword_combo_rate_base, sword_combo_rate_bonus_per_level, sword_combo_rate_bonus_per_commander);
            break;
        case DefenderClassID::Shield:
            _shieldReduceRangeAttack =
                value(shield_reduce_range_attack_base, shield_reduce_range_attack_bonus_per_level,
                      shield_reduce_range_attack_bonus_per_commander);
            break;
        case DefenderClassID::Spear:
            // The rate has to be stored first because the two lines below test it. A rate of 0 or
            // less sets both the percentage and the duration to 0.
            _spearReduceDefRate = value(spear_reduce_def_rate_base, spear_reduce_def_rate_bonus_per_level,
                                        spear_reduce_def_rate_bonus_per_commander);
            // The cut's size matters only when it can happen.
            _spearReduceDefPercent =
                _spearReduceDefRate > 0 ? GetConfigValue(csv, classID, spear_reduce_def_percent) : 0;
            _spearReduceDefDuration =
                _spearReduceDefRate > 0 ? GetConfigValue(csv, classID, spear_reduce_def_duration) : 0;
            break;
        case DefenderClassID::Bow:
            _bowHigherBonusDamage = value(bow_higher_bonus_damage_base, bow_higher_bonus_damage_bonus_per_level,
                                          bow_higher_bonus_damage_bonus_per_commander);
            break;
        case DefenderClassID::Mage:
            // Both mage values use the same level and commander count but separate keys, so the
            // damage and the duration can grow at different paces.
            _mageSkillDamageBuff = value(mage_skill_damage_buff_base, mage_skill_damage_buff_bonus_per_level,
                                         mage_skill_damage_buff_bonus_per_commander);
            _mageEffectDurationBuff = value(mage_effect_duration_buff_base, mage_effect_duration_buff_bonus_per_level,
                                            mage_effect_duration_buff_bonus_per_commander);
            break;
        }
    }
}

float BattlePassiveSkillTree::GetStatValue(const BattlePassiveSkillTreeCSV& csv, DefenderClassID classID,
                                           int passiveLevel, int commanders, const char* baseKey,
                                           const char* perLevelKey, const char* perCommanderKey) {
    float value = DEFAULT_STAT_VALUE;
    if (passiveLevel >= 1)
        value += GetConfigValue(csv, classID, baseKey) +
                 GetConfigValue(csv, classID, perLevelKey) * static_cast<float>(passiveLevel - 1);
    // This part does not depend on the level: at level 0 with 3 commanders the base is left out,
    // yet two commander bonuses are still added.
    if (commanders >= 1)
        value += GetConfigValue(csv, classID, perCommanderKey) * static_cast<float>(commanders - 1);
    Log::Info("BattlePassiveSkillTree | classID {0}, passiveSkillLevel {1}, nCommanderInThisClass {2}, {3}: {4}",
              classID, passiveLevel, commanders, baseKey, value);
    return value;
}

float BattlePassiveSkillTree::GetConfigValue(const BattlePassiveSkillTreeCSV& csv, DefenderClassID classID,
                                             const std::string& key) {
    return csv.GetValue(classID, key);
}

float BattlePassiveSkillTree::SwordComboRate(const Troop& troop) const {
    return IsDefenderOf(troop, DefenderClassID::Sword) ? _swordComboRate : DEFAULT_STAT_VALUE;
}

// Returns the chance, size and duration together so that a caller gets one matching set. Troops
// that are not spear defenders get a default-constructed cut.
ClassPassiveBonuses::DefenseCut BattlePassiveSkillTree::SpearReduceDef(const Troop& troop) const {
    if (!IsDefenderOf(troop, DefenderClassID::Spear))
        return {};
    return {_spearReduceDefRate, _spearReduceDefPercent, _spearReduceDefDuration};
}

float BattlePassiveSkillTree::BowHigherBonusDamage(const Troop& troop) const {
    return IsDefenderOf(troop, DefenderClassID::Bow) ? _bowHigherBonusDamage : DEFAULT_STAT_VALUE;
}

float BattlePassiveSkillTree::ShieldReduceRangeAttack(const Troop& troop) const {
    return IsDefenderOf(troop, DefenderClassID::Shield) ? _shieldReduceRangeAttack : DEFAULT_STAT_VALUE;
}

// The damage buff comes first and the duration buff second, in the order the aggregate takes them;
// a troop of another class gets a default-constructed buff.
ClassPassiveBonuses::SkillBuff BattlePassiveSkillTree::MageSkillDamageBuff(const Troop& troop) const {
    if (!IsDefenderOf(troop, DefenderClassID::Mage))
        return {};
    return {_mageSkillDamageBuff, _mageEffectDurationBuff};
}

} // namespace ostrabay

// Turns the passive boons taken in a roguelike battle into effects on the defenders: stat buffs placed on each
// troop's life once, or step by step at wave starts, and answers to what a hit, a cast or an adverse effect asks.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/Ref.h"
#include "roguelike/boons/Boon.h"
#include "roguelike/boons/SkillStats.h"
#include "troops/stats/Stat.h"
#include "troops/troop/Key.h"

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace ostrabay {

class Troop;
class Defender;

namespace Roguelike {

// What the calculator reads of the battle, afresh at each use.
struct BoonEffectField {
    std::function<std::vector<Troop*>()> defenders; // The defending side's living troops.
    std::function<int()> livingTeams;               // The defending side's living teams.
};

class BoonEffectCalculator {
public:
    // At every battle start, with the boons' stat table.
    void OnEnterBattle(const RoguelikeSkillStatCSV& stats, BoonEffectField field);
    // A passive boon was taken; the boons placed once a life reach the troops that lack them.
    void ApplyBoon(const Boon& boon);
    // The end of every wave start: the stepped boons take a step, the shields come, and every troop that joined or
    // came back since gets what its class holds.
    void OnStartWave(int iWave);
    void OnCommanderDie();
    void OnCommanderCastSkill(Defender& commander);

    // Bonus fraction of a hit's active attack dealt by a defender: 0.3 is +30 %.
    float GetBonusActiveAttackDamage(const Defender& attacker, const Troop& victim, bool isNormalAttack);
    // Chance, 0 to 1, that a hit by the attacker ignores the victim's defence.
    float GetIgnoreDefRate(const Defender& attacker) const;
    // Fraction added to the range of the defender's active skill.
    float GetSkillRangeBonus(const Defender& defender) const;
    // Fraction added to the bleed, burn, poison and stun that the caster causes.
    float GetBonusTimeOfAdverseEffects(const Defender& caster) const;

    bool HasBoon(BoonPassiveSkillID skill, DefenderClassID classID) const;
    float GetStat(BoonPassiveSkillID skill, int iStat) const;
    // Rounded half to even: the times a troop may take a stepped boon.
    int StepCap(BoonPassiveSkillID skill) const;
    const std::vector<Boon>& PassiveSkillBoons() const { return _passiveSkillBoons; }
    int CommandersDiedThisWave() const { return _nCommanderDieInWave; }

private:
    // What one troop's life has taken; a troop that dies or comes back as a new life starts afresh.
    struct Record {
        Ref<Troop> troop;
        Key life;
        std::set<BoonPassiveSkillID> placed; // The boons a life takes once.
        int steps[3] = {0, 0, 0};            // Add_HP_Each_Wave, Add_Atk_Speed_Each_Wave, Add_Move_Speed_Each_Wave.
        int rageSteps = 0;                   // Sub_Max_Ragepoint_Each_Cast.
        std::optional<Stat::RuntimeBuff> healthPerTeam; // Add_Atk_HP_Sub_HP_Each_Hero_Die's buff now placed.
    };

    Record& RecordOf(Troop& troop);
    void ForgetTheDead();
    // The boons placed once a life: Sub_Atk_Add_HP, Add_Max_HP, Add_Ragepoint_Recover_Speed, Sub_Taken_Dmg.
    void PlaceOnceEach();
    void RefreshHealthPerTeam();
    void StepEachWave();
    void ShieldEachWave();
    std::vector<Troop*> Defenders() const;

    RoguelikeSkillStatCSV _stats;
    BoonEffectField _field;
    std::vector<Boon> _passiveSkillBoons;
    std::set<std::pair<BoonPassiveSkillID, DefenderClassID>> _boonsSet;
    int _nCommanderDieInWave = 0;
    std::vector<Record> _records;
};

} // namespace Roguelike

} // namespace ostrabay

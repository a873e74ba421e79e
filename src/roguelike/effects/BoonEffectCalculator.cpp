/*
 * Gives the passive boons their effect on the defenders: lasting ones are placed as runtime stat
 * buffs, the others are worked out when an attack or a skill asks. A boon acts on a troop only if
 * its skill is held together with the troop's class in _boonsSet. _records notes what each troop
 * has received in its present life, so the passes repeated at each boon and wave start do not give
 * a lasting buff twice. OnEnterBattle comes first, as it brings the stats and callbacks and clears
 * the last battle.
 */
#include "roguelike/effects/BoonEffectCalculator.h"

#include "engine/core/Log.h"
#include "foundation/collections/RandomDraw.h"
#include "troops/skills/SkillCaster.h"
#include "troops/status/TroopShield.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrabay::Roguelike {

namespace {

using ID = BoonPassiveSkillID;

constexpr float Forever = std::numeric_limits<float>::max();
constexpr float RageSpeedSeconds = 9999;
constexpr float LastHitBonus = 1000;
// The boons a troop takes one step of at each wave start, with the stat each raises.
constexpr std::pair<ID, StatID> Stepped[] = {{ID::Add_HP_Each_Wave, StatID::Health},
                                             {ID::Add_Atk_Speed_Each_Wave, StatID::AttackSpeed},
                                             {ID::Add_Move_Speed_Each_Wave, StatID::MoveSpeed}};

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void BoonEffectCalculator::OnEnterBattle(const RoguelikeSkillStatCSV& stats, BoonEffectField field) {
    _stats = stats;
    _field = std::move(field);
    _passiveSkillBoons.clear();
    _boonsSet.clear();
    _nCommanderDieInWave = 0;
    _records.clear();
}

void BoonEffectCalculator::ApplyBoon(const Boon& boon) {
    if (boon.Type() != BoonType::PassiveSkill)
        return;
    _passiveSkillBoons.push_back(boon);
    // A second boon of the same skill and class leaves the set as it was, so effects that ask
    // HasBoon do not stack.
    _boonsSet.emplace(boon.PassiveSkillID(), boon.PassiveSkillClass());
    Log::Info("BoonEffectCalculator | ApplyBoon | _passiveSkillBoons {0}, {1}, {2}",
              static_cast<int>(_passiveSkillBoons.size()), boon.PassiveSkillID(), boon.PassiveSkillClass());
    ForgetTheDead();
    // Buffs given once reach the troops on the field right away; steps, shields and the health per
    // living team wait for a later event.
    PlaceOnceEach();
}

void BoonEffectCalculator::OnStartWave(int /*iWave*/) {
    _nCommanderDieInWave = 0;
    // Comes before the passes because they walk the records: a troop object now living another
    // life must not have the buffs of its former one taken off.
    ForgetTheDead();
    RefreshHealthPerTeam();
    StepEachWave();
    ShieldEachWave();
    PlaceOnceEach();
}

// The health bonus hangs on the number of living teams, so it is taken off and placed anew at each
// commander's death as well as at wave starts.
void BoonEffectCalculator::OnCommanderDie() {
    ++_nCommanderDieInWave;
    ForgetTheDead();
    RefreshHealthPerTeam();
}

void BoonEffectCalculator::OnCommanderCastSkill(Defender& commander) {
    Record& record = RecordOf(commander);
    const DefenderClassID classID = commander.classID();
    // Each cast lowers the rage maximum by one step until the cap: a step of 0.1 with a total of
    // 0.3 works for three casts.
    if (HasBoon(ID::Sub_Max_Ragepoint_Each_Cast, classID) &&
        record.rageSteps < StepCap(ID::Sub_Max_Ragepoint_Each_Cast)) {
        commander.StatV2().ApplyRuntimeBuffPercent(StatID::RagePoint, -GetStat(ID::Sub_Max_Ragepoint_Each_Cast, 0),
                                                   Forever);
        ++record.rageSteps;
    }
    // Comes after the step above, so the share given back is taken from the RagePoint stat as that
    // step left it. The chance is rolled only when the boon is held.
    if (HasBoon(ID::After_Cast_Rate_Recover_Ragepoint, classID) &&
        RandomDraw::Unit() < GetStat(ID::After_Cast_Rate_Recover_Ragepoint, 0))
        if (SkillCaster* caster = commander.skillCaster())
            caster->SkillAddRagePoint(RoundHalfEven(GetStat(ID::After_Cast_Rate_Recover_Ragepoint, 1) *
                                                    commander.StatV2()[StatID::RagePoint]));
}

// Adds up the boons that apply, each on its own. Rate_Add_Atk rolls anew in each call, so the
// result belongs to one hit and two calls with the same arguments may differ.
float BoonEffectCalculator::GetBonusActiveAttackDamage(const Defender& attacker, const Troop& victim,
                                                       bool isNormalAttack) {
    const DefenderClassID classID = attacker.classID();
    const auto has = [&](ID id) { return HasBoon(id, classID); };
    const float total = victim.health().TotalHealth();
    // A victim without total health gets ratio 0, which keeps it from counting as full and also
    // avoids a division by zero.
    const float ratio = total > 0 ? victim.health().RemainHealth() / total : 0.f;
    float bonus = 0;
    if (has(ID::Add_Atk_When_Enemy_Full_HP) && ratio >= 1)
        bonus += GetStat(ID::Add_Atk_When_Enemy_Full_HP, 0);
    if (has(ID::Add_Atk))
        bonus += GetStat(ID::Add_Atk, 0);
    if (has(ID::Add_Atk_Equal_Max_HP))
        bonus += attacker.StatV2()[StatID::Health] * GetStat(ID::Add_Atk_Equal_Max_HP, 0);
    // Three commanders lost at 0.1 each add 0.3 until the next wave start sets the count back to
    // 0.
    if (has(ID::Add_Atk_Each_Hero_Die_In_Wave))
        bonus += GetStat(ID::Add_Atk_Each_Hero_Die_In_Wave, 0) * static_cast<float>(_nCommanderDieInWave);
    // Bosses have a threshold of their own in the second stat, other victims use the first.
    if (has(ID::Last_Hit_Enemy_Bellow_Max_HP) &&
        ratio <= GetStat(ID::Last_Hit_Enemy_Bellow_Max_HP, victim.IsBoss() ? 1 : 0))
        bonus += LastHitBonus;
    if (has(ID::Rate_Add_Atk) && RandomDraw::Unit() < GetStat(ID::Rate_Add_Atk, 0))
        bonus += GetStat(ID::Rate_Add_Atk, 1);
    // One team is left out of the count: at 0.1 a team, four living teams add 0.3 and the last one
    // adds nothing. The max keeps a count of 0 from turning this into a penalty.
    // RefreshHealthPerTeam gives health by the same formula.
    if (has(ID::Add_Atk_HP_Sub_HP_Each_Hero_Die) && _field.livingTeams)
        bonus += std::max(
            GetStat(ID::Add_Atk_HP_Sub_HP_Each_Hero_Die, 1) * static_cast<float>(_field.livingTeams() - 1), 0.f);
    if (has(ID::Add_Skill_Atk) && !isNormalAttack)
        bonus += GetStat(ID::Add_Skill_Atk, 0);
    return bonus;
}

float BoonEffectCalculator::GetIgnoreDefRate(const Defender& attacker) const {
    return HasBoon(ID::Rate_Ignore_Enemy_Def, attacker.classID()) ? GetStat(ID::Rate_Ignore_Enemy_Def, 0) : 0.f;
}

float BoonEffectCalculator::GetSkillRangeBonus(const Defender& defender) const {
    return HasBoon(ID::Add_Skill_Range, defender.classID()) ? GetStat(ID::Add_Skill_Range, 0) : 0.f;
}

float BoonEffectCalculator::GetBonusTimeOfAdverseEffects(const Defender& caster) const {
    return HasBoon(ID::Add_Stun_Duration, caster.classID()) ? GetStat(ID::Add_Stun_Duration, 0) : 0.f;
}

bool BoonEffectCalculator::HasBoon(BoonPassiveSkillID skill, DefenderClassID classID) const {
    return _boonsSet.contains({skill, classID});
}

float BoonEffectCalculator::GetStat(BoonPassiveSkillID skill, int iStat) const {
    return _stats.GetStat(skill, iStat);
}

// The second stat is the total to reach and the first the size of a step. A step of 0, which a
// missing row also yields, gives a cap of 0 and so no steps at all.
int BoonEffectCalculator::StepCap(BoonPassiveSkillID skill) const {
    const float step = GetStat(skill, 0);
    // In float: 0.35 / 0.1 is 3.5 there, which rounds to 4.
    return step != 0 ? RoundHalfEven(GetStat(skill, 1) / step) : 0;
}

// Finds the troop's record or adds an empty one. The key is compared along with the address, so a
// troop object that has begun another life starts again with nothing received.
BoonEffectCalculator::Record& BoonEffectCalculator::RecordOf(Troop& troop) {
    for (Record& record : _records)
        if (record.troop.get() == &troop && record.life == troop.SelfKey())
            return record;
    _records.push_back({.troop = &troop, .life = troop.SelfKey()});
    return _records.back();
}

// Drops a record when its troop object is gone, when the object now lives under another key, or
// when the troop is dead.
void BoonEffectCalculator::ForgetTheDead() {
    std::erase_if(_records, [](const Record& record) {
        const Troop* troop = record.troop.get();
        return !troop || !(troop->SelfKey() == record.life) || !troop->IsAlive();
    });
}

// Without the callback the list is empty and the passes over it do nothing.
std::vector<Troop*> BoonEffectCalculator::Defenders() const {
    return _field.defenders ? _field.defenders() : std::vector<Troop*>();
}

// Goes over all defenders each time, so a troop that joined after a boon was taken gets its buffs
// on the next pass.
void BoonEffectCalculator::PlaceOnceEach() {
    for (Troop* troop : Defenders()) {
        auto* defender = dynamic_cast<Defender*>(troop);
        if (!defender)
            continue;
        Record& record = RecordOf(*defender);
        const DefenderClassID classID = defender->classID();
        TroopStat& stats = defender->StatV2();
        // HasBoon has to be asked first: insert marks the skill as placed, and marking one not yet
        // held would block it when the boon is taken later.
        const auto once = [&](ID id) { return HasBoon(id, classID) && record.placed.insert(id).second; };
        if (once(ID::Sub_Atk_Add_HP)) {
            stats.ApplyRuntimeBuffPercent(StatID::Attack, -GetStat(ID::Sub_Atk_Add_HP, 0), Forever);
            stats.ApplyRuntimeBuffPercent(StatID::Health, GetStat(ID::Sub_Atk_Add_HP, 1), Forever);
        }
        if (once(ID::Add_Max_HP))
            stats.ApplyRuntimeBuffPercent(StatID::Health, GetStat(ID::Add_Max_HP, 0), Forever);
        if (once(ID::Sub_Taken_Dmg))
            stats.ApplyRuntimeBuffPercent(StatID::Defense, GetStat(ID::Sub_Taken_Dmg, 0), Forever);
        // The commander test stands before once, so other troops are not marked for a boon they do
        // not get.
        if (defender->IsCommander() && once(ID::Add_Ragepoint_Recover_Speed))
            if (SkillCaster* caster = defender->skillCaster())
                caster->BuffRagePointSpeed(1 + GetStat(ID::Add_Ragepoint_Recover_Speed, 0), RageSpeedSeconds);
    }
}

void BoonEffectCalculator::RefreshHealthPerTeam() {
    // The old buffs come off before new ones are placed, or the bonus would pile up with each
    // call. Emptying healthPerTeam along the way makes sure that a buff is removed only once.
    for (Record& record : _records)
        if (Troop* troop = record.troop.get(); troop && record.healthPerTeam)
            troop->StatV2().RemoveIndefinitelyRuntimeBuff(StatID::Health, *std::exchange(record.healthPerTeam, {}));
    const int teams = _field.livingTeams ? _field.livingTeams() : 0;
    const float amount = std::max(GetStat(ID::Add_Atk_HP_Sub_HP_Each_Hero_Die, 1) * static_cast<float>(teams - 1), 0.f);
    // With one team left, or no callback to count them, the old bonus has been removed and none
    // follows.
    if (amount <= 0)
        return;
    for (Troop* troop : Defenders())
        if (auto* defender = dynamic_cast<Defender*>(troop);
            defender && HasBoon(ID::Add_Atk_HP_Sub_HP_Each_Hero_Die, defender->classID()))
            RecordOf(*defender).healthPerTeam =
                defender->StatV2().ApplyRuntimeBuffPercent(StatID::Health, amount, Forever);
}

void BoonEffectCalculator::StepEachWave() {
    for (Troop* troop : Defenders()) {
        auto* defender = dynamic_cast<Defender*>(troop);
        if (!defender)
            continue;
        Record& record = RecordOf(*defender);
        // k is the place in Stepped and in record.steps alike, so steps needs a slot for each
        // entry there. The count belongs to the troop, so one that joins late begins at its own
        // first step.
        for (size_t k = 0; k < std::size(Stepped); ++k) {
            const auto [id, stat] = Stepped[k];
            if (HasBoon(id, defender->classID()) && record.steps[k] < StepCap(id)) {
                defender->StatV2().ApplyRuntimeBuffPercent(stat, GetStat(id, 0), Forever);
                ++record.steps[k];
            }
        }
    }
}

// Keeps no record, unlike the other passes, because the shield is meant to be added again at each
// wave start.
void BoonEffectCalculator::ShieldEachWave() {
    for (Troop* troop : Defenders())
        if (auto* defender = dynamic_cast<Defender*>(troop);
            defender && HasBoon(ID::Shield_Start_Wave, defender->classID()))
            defender->Intrinsic().Shield().AddShield(GetStat(ID::Shield_Start_Wave, 0), 1);
}

} // namespace ostrabay::Roguelike

/*
 * Casts four active skills and backs them with four passives. An active skill reads its tuning
 * with GetStat, finds enemies by a forward scan or a moving sweep, and hands each hit to SkillHit
 * with an optional push or stun. Two of the actives look up their own passive at setup and call it
 * directly, one before its sweep starts and the other once for each surviving victim. The passives
 * otherwise react to kill, attack and health events. They check CanCastSkill for a tier before
 * reading its stats, so a locked tier adds nothing.
 */
#include "troops/skills/melee/SpearSkills.h"

#include "battle/effects/EffectHelper.h"
#include "data/Constant.h"
#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "troops/scan/ScanHelper.h"
#include "troops/skills/melee/MeleeSkillHelpers.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillSpearA);
REGISTER_COMPONENT(ActiveSkillSpearB);
REGISTER_COMPONENT(ActiveSkillSpearC);
REGISTER_COMPONENT(ActiveSkillSpearD);
REGISTER_COMPONENT(PassiveSkillSpearA);
REGISTER_COMPONENT(PassiveSkillSpearB);
REGISTER_COMPONENT(PassiveSkillSpearC);
REGISTER_COMPONENT(PassiveSkillSpearD);

namespace {

constexpr float StrikeHeightTolerance = 0.5f;
constexpr float RaidLength = 20;    // Metres.
constexpr float ThunderLength = 20; // Metres.
// A fixed ceiling, unlike the attack stacks of PassiveSkillSpearA, whose cap is worked out from
// skill data.
constexpr int MostCritStacks = 3;
// The extra strikes of the spear's passive chain while their rolls succeed; a chance of 1 would never stop.
constexpr int MostExtraStrikes = 20;

} // namespace

void ActiveSkillSpearA::OnSetup() {
    MeleeSkill::Preload({&SkillVFXs().SpearAHit(), &SkillVFXs().SpearAExplosive()});
}

void ActiveSkillSpearA::OnAnimMid() {
    Troop& self = troop();
    const float attackScale = GetStat(SkillKey::attack_scale);
    const AttackEffectUnit push(AttackEffectType::PushBack, GetStat(SkillKey::push_back_force), 0, 0);
    // The scan may return troops that cannot be hurt now, so each one is tested before it takes
    // the hit, the push and the effect.
    for (Troop* victim : ScanHelper::ScanForwardEnemy(self, GetXZRange(), StrikeHeightTolerance)) {
        if (!victim->IsDamageable())
            continue;
        SkillHit(*victim, attackScale, push);
        PlayVFXAtTroop(SkillVFXs().SpearAHit(), *victim);
    }
    EffectHelper::PlayVFX(SkillVFXs().SpearAExplosive(), self.Position() + Math::Up, self.Forward());
}

void ActiveSkillSpearB::OnSetup() {
    MeleeSkill::Preload({&_travelVFX, &_hitVFX});
    // The cast gives null when the commander carries another passive or none, so the pointer is
    // tested before use.
    _passiveSkillSpearB = dynamic_cast<PassiveSkillSpearB*>(troop().PassiveSkill());
}

void ActiveSkillSpearB::OnAnimMid() {
    // Told before the sweep starts, so the passive's attack and health buffs are already running
    // when the first enemy is passed.
    if (_passiveSkillSpearB)
        _passiveSkillSpearB->OnActiveSkillCasted();
    const float attackScale = GetStat(SkillKey::attack_scale);
    const float stunRate = GetStat(SkillKey::stun_rate);
    const float stunDuration = GetStat(SkillKey::stun_duration);
    // The raid covers 20 metres at a speed of 10, about 2 seconds. Its last value is counted in
    // half cells, so a number_cell of 3 gives three half cells.
    const Sweep raid{RaidLength, ATTACK_TRAVEL_SPEED, 1, GetStat(SkillKey::number_cell) * Constant::cellHalfSizeXZ};
    // The callback runs for enemies met after this method has returned, so it copies the numbers
    // it needs instead of referring to locals.
    RestartSweep(_ieRaid, raid, _travelVFX, [this, attackScale, stunRate, stunDuration](Troop& enemy) {
        // Rolled anew for each enemy: one may be stunned while the next only takes damage.
        std::optional<AttackEffectUnit> stun;
        if (MeleeSkill::Roll(stunRate))
            stun = MeleeSkill::Stun(stunDuration);
        SkillHit(enemy, attackScale, stun);
        PlayVFXAtTroop(_hitVFX, enemy);
    });
}

void ActiveSkillSpearC::OnSetup() {
    MeleeSkill::Preload({&SkillVFXs().SpearCExplosive()});
    troop().Visual().SetSkillMaterial(false, _skillVisualMaterial);
}

void ActiveSkillSpearC::OnStartCast() {
    Troop& self = troop();
    const float duration = GetStat(SkillKey::duration);
    PlayVFXAtTroop(SkillVFXs().SpearCExplosive(), self);
    // Reach grows by a flat distance, number_cell whole cells, while attack speed below grows by a
    // percentage. Both share the duration of the glow, so the three end together.
    self.StatV2().ApplyRuntimeBuffFlat(StatID::Range, GetStat(SkillKey::number_cell) * Constant::cellSizeXZ, duration);
    self.StatV2().ApplyRuntimeBuffPercent(StatID::AttackSpeed, GetStat(SkillKey::attack_speed_bonus), duration);
    RestartTimedBuff(_ieRage, duration, [this] { troop().Visual().SetSkillMaterial(false, _skillVisualMaterial); });
    // Switched on after the restart, so that replacing the run of an earlier cast cannot have the
    // last word on the material.
    self.Visual().SetSkillMaterial(true, _skillVisualMaterial);
}

void ActiveSkillSpearD::OnSetup() {
    MeleeSkill::Preload({&_explosiveVFX, &_hitVFX});
    _passiveSkillSpearD = dynamic_cast<PassiveSkillSpearD*>(troop().PassiveSkill());
}

void ActiveSkillSpearD::OnAnimMid() {
    Troop& self = troop();
    const float attackScale = GetStat(SkillKey::attack_scale);
    const float reduceAttack = GetStat(SkillKey::reduce_attack);
    const float duration = GetStat(SkillKey::duration);
    // The first size is the width of the band and the second its length: as wide as the skill's
    // range and 20 metres deep.
    for (Troop* victim : ScanHelper::ScanFowardLineEnemy(self, GetXZRange(), ThunderLength)) {
        if (!victim->IsDamageable())
            continue;
        SkillHit(*victim, attackScale);
        // The hit above may have killed the victim. The dead get no weakening and no hit effect,
        // and the passive is not told of them.
        if (!victim->IsAlive() || victim->health().IsRunout())
            continue;
        // The stat is stored as a positive loss and negated here: a reduce_attack of 0.3 goes in
        // as -0.3.
        victim->StatV2().ApplyRuntimeBuffPercent(StatID::Attack, -reduceAttack, duration);
        PlayVFXAtTroop(_hitVFX, *victim);
        // Kept last in the loop because the passive may strike again and kill, and nothing after
        // it touches the victim.
        if (_passiveSkillSpearD)
            _passiveSkillSpearD->OnDeepSeathunderCastedOn(*victim);
    }
    EffectHelper::PlayVFX(_explosiveVFX, self.Position(), self.Forward());
}

void PassiveSkillSpearA::OnSetup() {
    const float perStack = CanCastSkill(1) ? GetStat(1, SkillKey::attack_bonus) : 0;
    const int cap = CanCastSkill(1) ? StackingBuff::CapOf(GetStat(1, SkillKey::attack_bonus_max), perStack) : 0;
    _impactForce.Setup(troop().StatV2(), StatID::Attack, perStack, cap,
                       CanCastSkill(1) ? GetStat(1, SkillKey::duration) : 0);
    _perseveranceActive = false;
    _moveSpeedBuff.reset();
    _attackSpeedBuff.reset();
}

void PassiveSkillSpearA::OnKillEnemyEvent(Troop* /*victim*/) {
    if (CanCastSkill(1))
        _impactForce.Add(true);
}

// Switches a pair of endless buffs on at or below the health threshold and off above it. The flag
// also answers GetIgnoreAttackAffect. With a threshold of 0.3, falling to 0.3 switches them on,
// falling further to 0.2 changes nothing, and healing to 0.31 removes them.
void PassiveSkillSpearA::OnHealthChangeEvent(float /*total*/, float /*remain*/, float scale,
                                             float /*originalChangeAmount*/, bool /*fromCriticalAttack*/,
                                             bool /*fromRevive*/) {
    if (!CanCastSkill(2))
        return;
    TroopStat& stat = troop().StatV2();
    const float threshold = GetStat(2, SkillKey::health_scale_threshold);
    // Without the flag, each further health change below the threshold would add another endless
    // pair and overwrite the handles needed to remove the first.
    if (scale <= threshold && !_perseveranceActive) {
        const float bonus = GetStat(2, SkillKey::move_speed_bonus);
        _perseveranceActive = true;
        _moveSpeedBuff = stat.ApplyRuntimeBuffPercent(StatID::MoveSpeed, bonus, Stat::Indefinitely);
        _attackSpeedBuff = stat.ApplyRuntimeBuffPercent(StatID::AttackSpeed, bonus, Stat::Indefinitely);
    } else if (scale > threshold && _perseveranceActive) {
        _perseveranceActive = false;
        if (_moveSpeedBuff)
            stat.RemoveIndefinitelyRuntimeBuff(StatID::MoveSpeed, *_moveSpeedBuff);
        if (_attackSpeedBuff)
            stat.RemoveIndefinitelyRuntimeBuff(StatID::AttackSpeed, *_attackSpeedBuff);
        _moveSpeedBuff.reset();
        _attackSpeedBuff.reset();
    }
}

void PassiveSkillSpearB::OnActiveSkillCasted() {
    if (!CanCastSkill(2))
        return;
    TroopStat& stat = troop().StatV2();
    const float duration = GetStat(2, SkillKey::duration);
    stat.ApplyRuntimeBuffPercent(StatID::Attack, GetStat(2, SkillKey::attack_bonus_rate), duration);
    stat.ApplyRuntimeBuffPercent(StatID::Health, GetStat(2, SkillKey::health_bonus), duration);
}

// Rolls for extra strikes on the same target until a roll fails, the target can no longer be hurt,
// the commander dies or the limit is reached. At a rate of 0.5, three or more strikes come once in
// eight attacks.
void PassiveSkillSpearB::OnAttackEnemyEvent(Troop* target, float /*takenDamage*/) {
    // An extra strike raises this event again; the chain rolls on here instead of nesting.
    if (_striking || !CanCastSkill(1) || !target)
        return;
    const float rate = GetStat(1, SkillKey::attack_bonus_rate);
    const float attackScale = GetStat(1, SkillKey::attack_scale);
    // A strike may end the target's life, so it is held by reference and looked up again before
    // each blow.
    const Ref<Troop> victim(target);
    _striking = true;
    for (int strike = 0; strike < MostExtraStrikes && MeleeSkill::Roll(rate); ++strike) {
        Troop* alive = victim.get();
        if (!alive || !alive->IsDamageable() || troop().IsDead())
            break;
        MeleeSkill::Hit(troop(), *alive, attackScale);
    }
    // Every way out of the loop must reach this line. A return from inside it would leave the flag
    // set and silence the passive until the next setup.
    _striking = false;
}

void PassiveSkillSpearC::OnSetup() {
    const float perStack = CanCastSkill(2) ? GetStat(2, SkillKey::crit_damage_bonus) : 0;
    _critStacks.Setup(troop().StatV2(), StatID::CritDamage, perStack, CanCastSkill(2) ? MostCritStacks : 0,
                      CanCastSkill(2) ? GetStat(2, SkillKey::duration) : 0);
}

// Heals by a share of the damage dealt, but only while the active skill's buff runs: 100 damage at
// a rate of 0.2 gives back 20.
void PassiveSkillSpearC::OnAttackEnemyEvent(Troop* /*target*/, float takenDamage) {
    if (CanCastSkill(1) && troop().IsActiveSkillBuffing())
        troop().BonusHealth(takenDamage * GetStat(1, SkillKey::bonus_health_rate));
}

void PassiveSkillSpearC::OnKillEnemyEvent(Troop* /*victim*/) {
    if (CanCastSkill(2))
        _critStacks.Add();
}

void PassiveSkillSpearD::OnSetup() {
    if (!CanCastSkill(1))
        return;
    TroopStat& stat = troop().StatV2();
    stat.ApplyRuntimeBuffPercent(StatID::CritRate, GetStat(1, SkillKey::crit_rate_bonus), Stat::Indefinitely);
    stat.ApplyRuntimeBuffPercent(StatID::CritDamage, GetStat(1, SkillKey::crit_damage_bonus), Stat::Indefinitely);
}

void PassiveSkillSpearD::OnDeepSeathunderCastedOn(Troop& victim) {
    // The roll comes last, so the stats of a locked tier are not read and no chance is rolled for
    // a victim that cannot be hurt.
    if (!CanCastSkill(2) || !victim.IsDamageable() || !MeleeSkill::Roll(GetStat(2, SkillKey::attack_bonus_rate)))
        return;
    MeleeSkill::Hit(troop(), victim, GetStat(2, SkillKey::attack_scale),
                    MeleeSkill::Stun(GetStat(2, SkillKey::stun_duration)));
}

} // namespace ostrabay

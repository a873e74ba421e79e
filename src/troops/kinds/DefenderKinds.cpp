/*
 * Turns each defender kind's attack into a plain hit, an arrow, a bomb or a sweep, and swaps in a
 * stronger form while a skill buffs. Kinds that override setup run the base's first, then preload
 * the templates their attacks will spawn or look up their skill. At attack time the overrides
 * check the target and the skill state, build an attack record from the current Attack stat where
 * the blow is special, and otherwise fall back to the normal arrow or the base's hit.
 * DefenderShieldSA alone keeps buff state of its own between blows, filled from outside by its
 * skill.
 */
#include "troops/kinds/DefenderKinds.h"

#include "battle/effects/EffectHelper.h"
#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "troops/damage/AttackHelper.h"
#include "troops/kinds/KindAttacks.h"
#include "troops/scan/ScanHelper.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

using namespace KindAttacks;

namespace {

constexpr float SweepYRange = 0.5f;
// Both the key registration below and DefenderMageC's reads use this constant, so changing it
// moves them together.
constexpr int StunTier = 2;                              // The mage's passive tier that lends its bolts a stun.
constexpr int LeastExtraBlasts = 3, MostExtraBlasts = 5; // Looks of the bomb's burst: 3 or 4 more around it.

// What these kinds read of their skills' rows.
[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::BowA, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::BowA, {}, SkillType::Active, 0, SkillKey::push_back_force},
    {CommanderID::SwordC, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::SwordC, {}, SkillType::Active, 0, SkillKey::push_back_force},
    {CommanderID::MageC, {}, SkillType::Passive, StunTier, SkillKey::stun_rate},
    {CommanderID::MageC, {}, SkillType::Passive, StunTier, SkillKey::stun_duration},
});

} // namespace

// These kinds add no behaviour to the base, so registration is all they need here.
REGISTER_COMPONENT(DefenderShieldA);
REGISTER_COMPONENT(DefenderShieldB);
REGISTER_COMPONENT(DefenderShieldC);
REGISTER_COMPONENT(DefenderShieldD);
REGISTER_COMPONENT(DefenderSpearA);
REGISTER_COMPONENT(DefenderSpearB);
REGISTER_COMPONENT(DefenderSpearC);
REGISTER_COMPONENT(DefenderSpearD);
REGISTER_COMPONENT(DefenderSwordA);
REGISTER_COMPONENT(DefenderSwordB);
REGISTER_COMPONENT(DefenderSwordD);

// Relies only on a member called _arrowTemplate, so it also serves BowB and BowC, whose classes
// are written out in the header because they hold a second template.
#define OSTRABAY_ARROW_ATTACK(Name)                                                                                    \
    REGISTER_COMPONENT(Defender##Name);                                                                                \
    void Defender##Name::OnSetupDone() {                                                                               \
        Defender::OnSetupDone();                                                                                       \
        Preload(_arrowTemplate);                                                                                       \
    }                                                                                                                  \
    void Defender##Name::OnPerformAttack(Troop* target) {                                                              \
        if (target)                                                                                                    \
            ShootNormalArrow(*this, _arrowTemplate, *target);                                                          \
    }
OSTRABAY_ARROW_ATTACK(BowB)
OSTRABAY_ARROW_ATTACK(BowC)
OSTRABAY_ARROW_ATTACK(BowD)
OSTRABAY_ARROW_ATTACK(MageA)
OSTRABAY_ARROW_ATTACK(MageB)
OSTRABAY_ARROW_ATTACK(MageD)
OSTRABAY_ARROW_ATTACK(MageSA)
#undef OSTRABAY_ARROW_ATTACK

REGISTER_COMPONENT(DefenderBowA);

void DefenderBowA::OnSetupDone() {
    Defender::OnSetupDone();
    Preload(_arrowTemplate);
    Preload(_bombTemplate);
    Preload(SkillEffects(*this).BowABombExplosive()._template);
}

void DefenderBowA::OnPerformAttack(Troop* target) {
    if (!target)
        return;
    if (IsActiveSkillBuffing())
        BuffedAttack(*target);
    else
        ShootNormalArrow(*this, _arrowTemplate, *target);
}

// Does not check that the buff is running; callers decide that. Without an active skill there is
// no range or force to read, so nothing is thrown.
void DefenderBowA::BuffedAttack(Troop& target) {
    const TroopActiveSkill* skill = ActiveSkill();
    if (!skill)
        return;
    const float range = skill->GetXZRange();
    const AttackInfo record = AttackHelper::CreateBuffedNormalAttack(
        *this, StatV2().Used(StatID::Attack), PushBack(skill->GetStat(SkillKey::push_back_force)), false);
    const EffectUnitConfig& burst = SkillEffects(*this).BowABombExplosive();
    // The callback holds its own copies of the effect and range, so it needs nothing from this
    // call's locals when the bomb bursts. It only adds visuals; the damage travels in the record.
    ThrowBomb(*this, _bombTemplate, target, record, range, [burst, range](Vec3 at) {
        EffectHelper::PlayVFX(burst, at);
        const int extra = Random::Range(LeastExtraBlasts, MostExtraBlasts);
        for (int i = 0; i < extra; ++i) {
            // The circle's y becomes world z, keeping the extra bursts at the landing height: with
            // range 2, a point (0.5, -0.25) lands 1 along x and -0.5 along z.
            const Vec2 offset = Random::InsideUnitCircle() * range;
            EffectHelper::PlayVFX(burst, at + Vec3(offset.x, 0, offset.y));
        }
    });
}

REGISTER_COMPONENT(DefenderMageC);

void DefenderMageC::OnSetupDone() {
    Defender::OnSetupDone();
    Preload(_arrowTemplate);
}

void DefenderMageC::OnPerformAttack(Troop* target) {
    if (!target)
        return;
    // The order matters: the passive is tested for null before its tier is read, and the dice are
    // rolled only once the buff and the tier allow a stun. The comparison is strict, so a rate of
    // 0.3 stuns on a roll of 0.2 but not on 0.3.
    if (const TroopPassiveSkill* passive = PassiveSkill();
        IsActiveSkillBuffing() && passive && passive->CanCastSkill(StunTier) &&
        passive->GetStat(StunTier, SkillKey::stun_rate) > Random::Value()) {
        const float stun = passive->GetStat(StunTier, SkillKey::stun_duration);
        // Zero push: the bolt stuns without shoving.
        const AttackInfo record =
            AttackHelper::CreateBuffedNormalAttack(*this, StatV2().Used(StatID::Attack), PushBackStun(0, stun), false);
        ShootArrow(*this, _arrowTemplate, *target, record, AccuracyRoll(*this));
        return;
    }
    ShootNormalArrow(*this, _arrowTemplate, *target);
}

REGISTER_COMPONENT(DefenderSwordC);

void DefenderSwordC::OnSetupDone() {
    Defender::OnSetupDone();
    Preload(SkillEffects(*this).SwordCHit()._template);
    Preload(SkillEffects(*this).SwordCExplosive()._template);
}

// While buffing, the sweep is centred on this troop and ignores the target, so it runs even when
// that is null.
void DefenderSwordC::OnPerformAttack(Troop* target) {
    const TroopActiveSkill* skill = ActiveSkill();
    if (!skill || !IsActiveSkillBuffing()) {
        Defender::OnPerformAttack(target);
        return;
    }
    const SkillEffectsConfig& effects = SkillEffects(*this);
    // Attack and force are read once, so every victim of a swing takes the same values even if a
    // blow changes this troop's stats midway.
    const float attack = StatV2().Used(StatID::Attack);
    const float force = skill->GetStat(SkillKey::push_back_force);
    for (Troop* victim : ScanHelper::ScanEnemyInRange(*this, skill->GetXZRange(), SweepYRange)) {
        if (!victim->IsDamageable())
            continue; // An earlier blow's counter or death changed it.
        victim->TakeDamageFrom(AttackHelper::CreateBuffedNormalAttack(*this, attack, PushBack(force), false));
        EffectHelper::PlayVFXAtTroop(effects.SwordCHit(), victim);
    }
    // Played once per swing, even when the sweep found nobody.
    EffectHelper::PlayVFXAtTroop(effects.SwordCExplosive(), this);
}

REGISTER_COMPONENT(DefenderShieldSA);

void DefenderShieldSA::OnSetupDone() {
    Defender::OnSetupDone();
    _buffAttackDamage = 0;
    // The lowest float makes the time test in OnPerformAttack fail, so blows stay normal until the
    // first buff arrives.
    _buffUntil = -std::numeric_limits<float>::max();
}

void DefenderShieldSA::BuffNormalAttackFromActiveSkill(float totalReduceDamage, float duration) {
    Log::Info("DefenderShieldSA BuffNormalAttackFromActiveSkill totalReduceDamage {0} duration {1}", totalReduceDamage,
              duration);
    // Attack is fixed at this moment, and a second call replaces the first instead of adding to
    // it. With Attack 100, 40 absorbed and 5 seconds granted at time 20, each blow before time 25
    // deals from 140; at 25 the normal hit returns.
    _buffAttackDamage = StatV2().Used(StatID::Attack) + totalReduceDamage;
    _buffUntil = Time::stageTime() + duration;
}

void DefenderShieldSA::OnPerformAttack(Troop* target) {
    if (!target || Time::stageTime() >= _buffUntil) {
        Defender::OnPerformAttack(target);
        return;
    }
    Log::Info("DefenderShieldSA OnPerformAttack _buffAttackDamage {0}", _buffAttackDamage);
    target->TakeDamageFrom(AttackHelper::CreateBuffedNormalAttack(*this, _buffAttackDamage, std::nullopt, false));
}

REGISTER_COMPONENT(DefenderSwordSA);

void DefenderSwordSA::OnSetupDone() {
    Defender::OnSetupDone();
    // The cast yields null when there is no passive or it is not an AttackFollowUp, which leaves
    // the plain strike alone.
    _passiveSkillSwordSA = dynamic_cast<AttackFollowUp*>(PassiveSkill());
}

void DefenderSwordSA::OnPerformAttack(Troop* target) {
    // The strike lands before the follow-up, so the passive acts on a target that has already
    // taken this blow.
    Defender::OnPerformAttack(target);
    if (target && _passiveSkillSwordSA)
        _passiveSkillSwordSA->OnPerformAttack(*target);
}

} // namespace ostrabay

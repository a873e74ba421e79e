/*
 * Carries out five sword active skills and their five passives. The actives strike through a
 * sweep, a forward scan, a single nearest target or a shadow whose own animation decides when it
 * hits; one of them only speeds up attacks and swaps the weapon. Work that outlasts a call is kept
 * in routines and tweens held as fields, and a new cast stops or restarts the old one first. The
 * passives turn kills, dodges, critical hits taken, health changes and attacks into stacks, timed
 * buffs, healing, rage or extra hits, each tier behind its CanCastSkill check.
 */
#include "troops/skills/melee/SwordSkills.h"

#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "data/Constant.h"
#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "troops/damage/AttackHelper.h"
#include "troops/scan/ScanHelper.h"
#include "troops/skills/SkillCaster.h"
#include "troops/skills/melee/MeleeSkillHelpers.h"
#include "troops/status/TroopIntrinsic.h"
#include "troops/troop/Troop.h"
#include "troops/visual/TroopAnimator.h"
#include "troops/visual/TroopSkillVFXAnimator.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillSwordA);
REGISTER_COMPONENT(ActiveSkillSwordB);
REGISTER_COMPONENT(ActiveSkillSwordC);
REGISTER_COMPONENT(ActiveSkillSwordD);
REGISTER_COMPONENT(ActiveSkillSwordSA);
REGISTER_COMPONENT(PassiveSkillSwordA);
REGISTER_COMPONENT(PassiveSkillSwordB);
REGISTER_COMPONENT(PassiveSkillSwordC);
REGISTER_COMPONENT(PassiveSkillSwordD);
REGISTER_COMPONENT(PassiveSkillSwordSA);

namespace {

constexpr float StrikeHeightTolerance = 0.5f;
constexpr float SickleLength = 20;    // Metres.
constexpr float ShadowSettle = 0.25f; // Seconds after the second strike before the shadow fades.
constexpr float WeaponTweenSeconds = 0.2f;
constexpr float WindTravelSeconds = 10.f / 7.f;
constexpr float WindTravelStretch = 10; // The wind blade flies this many times the way to its target.
constexpr float WindBandThickness = 3;  // Metres.
constexpr float LowHealthCritSeconds = 10;
constexpr char ShadowStrikeClip[] = "SwordBShadow";
constexpr char WeaponBone[] = "RightHand";
constexpr float ShadowStrikeTimeout = 5; // Seconds: the clip strikes twice within 1.3 s.

} // namespace

void ActiveSkillSwordA::OnSetup() {
    MeleeSkill::Preload({&SkillVFXs().SwordATravel(), &SkillVFXs().SwordAHit()});
}

void ActiveSkillSwordA::OnAnimMid() {
    const float attackScale = GetStat(SkillKey::attack_scale);
    const AttackEffectUnit push(AttackEffectType::PushBackStun, GetStat(SkillKey::push_back_force), 0, 0);
    const Sweep sickle{SickleLength, ATTACK_TRAVEL_SPEED, 1, GetStat(SkillKey::number_cell) * Constant::cellHalfSizeXZ};
    // The sweep meets enemies after this method has returned, so the scale and the push are
    // captured by value.
    RestartSweep(_ieSickleAttack, sickle, SkillVFXs().SwordATravel(), [this, attackScale, push](Troop& enemy) {
        SkillHit(enemy, attackScale, push);
        PlayVFXAtTroop(SkillVFXs().SwordAHit(), enemy);
    });
}

void ActiveSkillSwordB::OnSetup() {
    MeleeSkill::Preload({&_explosiveVFX, &_shadowVFX, &_hitVFX});
    StopShadow();
    _attackCount = 0;
    _attackScale = 0;
}

void ActiveSkillSwordB::OnAnimMid() {
    const float dodgeRate = GetStat(SkillKey::dodge_rate);
    const float dodgeDuration = GetStat(SkillKey::dodge_duration);
    const float attackScale = GetStat(SkillKey::attack_scale);
    // The old routine must stop before its shadow goes. Left running, it would wake from its wait,
    // take the new shadow for its own and put it away too early.
    _ieSwordFalls.Stop();
    StopShadow();
    _ieSwordFalls = IEDoSwordFalls(dodgeRate, dodgeDuration, attackScale);
}

// Grants the dodge, flies a shadow to the target, then waits for the shadow's clip to strike
// twice. The dodge comes before any target is sought, so it is granted even when no shadow
// follows.
Routine ActiveSkillSwordB::IEDoSwordFalls(float dodgeRate, float dodgeDuration, float attackScale) {
    Troop& self = troop();
    self.Intrinsic().Dodge().AddDodge(dodgeRate, dodgeDuration);
    PlayVFXAtTroop(_explosiveVFX, self);
    // This pointer is used only before the first wait. The strikes look for a target again, since
    // this one may be gone by then.
    Troop* target = GetCurrentOrNearestTarget();
    if (!target)
        co_return;
    const float distance = glm::distance(target->Position(), self.Position());
    // A target exactly at sight range is already too far: with a sight of 8, one at 7.9 draws the
    // shadow and one at 8 does not.
    if (distance >= self.RealtimeStat().rangeSight())
        co_return;
    EffectUnit* shadow = EffectHelper::PlayVFX(_shadowVFX, self.Position() + Math::Up, self.Forward());
    if (!shadow)
        co_return;
    _shadow = shadow;
    _attackScale = attackScale;
    // The flight and the wait below share this time, so the strike clip starts as the shadow
    // arrives.
    const float seconds = distance / ATTACK_TRAVEL_SPEED;
    _shadowTween = Tween::Move(shadow->node(), target->Position() + Math::Up, seconds).SetEase(Ease::Linear);
    co_await Delay(seconds);

    // The shadow's own animation strikes, twice.
    EffectUnit* falling = _shadow.get();
    auto* animator = falling ? falling->node().GetComponent<TroopSkillVFXAnimator>() : nullptr;
    if (animator) {
        // Removed before it is added, so that one strike calls the handler once. A double
        // subscription would count two for the first strike and end the wait early.
        animator->events.attackMid.Remove(this, &ActiveSkillSwordB::OnSkillVFXAttackMidEvent);
        animator->events.attackMid.Add(this, &ActiveSkillSwordB::OnSkillVFXAttackMidEvent);
        // Must be zero before the clip plays, because the loop below waits for the count to reach
        // 2.
        _attackCount = 0;
        if (auto* clip = falling->node().GetComponent<Animator>())
            clip->Play(ShadowStrikeClip);
        // A shadow whose clip never strikes gives up rather than hang over the field.
        const float giveUp = Time::stageTime() + ShadowStrikeTimeout;
        // Ends on the second strike, when the shadow is gone, or after 5 seconds of stage time,
        // whichever comes first.
        while (_attackCount <= 1 && _shadow.get() && Time::stageTime() < giveUp)
            co_await NextFrame();
        co_await Delay(ShadowSettle);
    }
    // Also reached when the shadow has no strike animator; it is then put away on arrival without
    // a blow.
    StopShadow();
}

// Called by the shadow's animation at each blow. The event carries no values, so the scale waits
// in a field. The target is chosen anew, and the second blow may fall on another enemy if the
// first one died.
void ActiveSkillSwordB::OnSkillVFXAttackMidEvent() {
    // Counted even when no target is left, or the routine would wait for its timeout.
    ++_attackCount;
    if (Troop* target = GetCurrentOrNearestTarget()) {
        SkillHit(*target, _attackScale);
        PlayVFXAtTroop(_hitVFX, *target);
    }
}

// Can be called at any time, with or without a shadow. The tween is killed first so that it stops
// moving a node whose effect is ending, and the handler is removed so that a later strike of that
// animator does not reach this skill.
void ActiveSkillSwordB::StopShadow() {
    _shadowTween.Kill();
    if (EffectUnit* shadow = _shadow.get()) {
        if (auto* animator = shadow->node().GetComponent<TroopSkillVFXAnimator>())
            animator->events.attackMid.RemoveAll(this);
        shadow->StopLoopEffect();
    }
    _shadow = nullptr;
}

void ActiveSkillSwordC::OnSetup() {
    // The weapons move to the hand first; the scale set next is local to that parent.
    HoldWeapons();
    SetSkillWeapon(false, WEAPON_SCALE_DEFAULT);
}

// The weapon parts are written beside the figure; they go to its right hand, where they swing with the blows.
void ActiveSkillSwordC::HoldWeapons() {
    const TroopAnimator* animator = troop().Animator();
    Node* hand = animator ? animator->GetBone(WeaponBone) : nullptr;
    if (!hand)
        return;
    ModelRenderer* skillWeapon = _skillWeapon.get();
    // Setup may run again, so a weapon already in the hand is left alone, and a part that is not
    // set is skipped.
    for (Node* weapon : {_normalWeapon.get(), skillWeapon ? &skillWeapon->node() : nullptr})
        if (weapon && weapon->parent() != hand)
            weapon->SetParent(hand);
}

void ActiveSkillSwordC::OnStartCast() {
    const float duration = GetStat(SkillKey::duration);
    troop().StatV2().ApplyRuntimeBuffPercent(StatID::AttackSpeed, GetStat(SkillKey::attack_speed_bonus), duration);
    // The weapon swap lasts as long as the speed buff above, and the callback brings the normal
    // weapon back.
    RestartTimedBuff(_ieManumit, duration, [this] { SetSkillWeapon(false, WEAPON_SCALE_DEFAULT); });
    SetSkillWeapon(true, _weaponScaleWhenBuff);
}

void ActiveSkillSwordC::SetSkillWeapon(bool isSkillWeaponOn, float scale) {
    if (Node* normal = _normalWeapon.get())
        normal->SetActive(!isSkillWeaponOn);
    ModelRenderer* skillWeapon = _skillWeapon.get();
    if (!skillWeapon)
        return;
    Node& weapon = skillWeapon->node();
    weapon.SetActive(isSkillWeaponOn);
    // A tween still growing the weapon would overwrite the scale written below, so it is killed
    // before either branch.
    _weaponTween.Kill();
    if (!isSkillWeaponOn) {
        weapon.SetLocalScale(Vec3(scale)); // Put away small, so that the next cast grows it again.
        return;
    }
    // Set only when it differs, so that repeated casts do not assign the same material again.
    if (!(skillWeapon->material() == _skillWeaponMaterial))
        skillWeapon->SetMaterial(_skillWeaponMaterial);
    _weaponTween = Tween::Scale(weapon, scale, WeaponTweenSeconds);
}

void ActiveSkillSwordD::OnSetup() {
    MeleeSkill::Preload({&_explosiveVFX, &_hitVFX});
}

void ActiveSkillSwordD::OnAnimMid() {
    Troop& self = troop();
    const float duration = GetStat(SkillKey::duration);
    PlayVFXAtTroop(_explosiveVFX, self);
    const float attackScale = GetStat(SkillKey::attack_scale);
    for (Troop* victim : ScanHelper::ScanForwardEnemy(self, GetXZRange(), StrikeHeightTolerance)) {
        if (!victim->IsDamageable())
            continue;
        SkillHit(*victim, attackScale);
        PlayVFXAtTroop(_hitVFX, *victim);
    }
    self.StatV2().ApplyRuntimeBuffPercent(StatID::AttackSpeed, GetStat(SkillKey::attack_speed_bonus), duration);
    // No callback is given: the speed buff carries its own duration, and there is no visual to put
    // back.
    RestartTimedBuff(_ieHolySword, duration);
}

void ActiveSkillSwordSA::OnSetup() {
    MeleeSkill::Preload({&_travelVFX, &_hitVFX});
}

// Deals its damage at once to the nearest enemy in reach, then sends out a blade that is only for
// show and hits nothing on its way. An enemy beyond reach is not hurt, but the blade still flies
// towards it.
void ActiveSkillSwordSA::OnAnimMid() {
    Troop& self = troop();
    Troop* nearest = ScanHelper::ScanNearestEnemy(self);
    const float reach = GetStat(SkillKey::number_cell) * Constant::cellSizeXZ + self.RealtimeStat().rangeAttack();
    // Used as it is when no enemy is found. Otherwise it becomes the full offset to the enemy, so
    // its length is the distance compared with the reach.
    Vec3 way = self.Forward();
    if (nearest) {
        way = nearest->Position() - self.Position();
        if (nearest->IsDamageable() && glm::length(way) < reach) {
            SkillHit(*nearest, GetStat(SkillKey::attack_scale));
            PlayVFXAtTroop(_hitVFX, *nearest);
        }
    }
    const Vec3 start = self.Position() + Math::Up;
    if (EffectUnit* blade = EffectHelper::PlayVFX(_travelVFX, start, way)) {
        // The way is not normalised, so the flight grows with the distance while the time stays at
        // 10/7 seconds. An enemy 3 metres away gives a flight of 30 metres at 21 a second.
        Tween::Move(blade->node(), start + way * WindTravelStretch, WindTravelSeconds)
            .SetEase(Ease::Linear)
            .OnComplete(Callback<>(blade, &EffectUnit::StopLoopEffect));
    }
}

void PassiveSkillSwordA::OnSetup() {
    _isBuffActive = false;
    if (Signal<>* waveEnd = MeleeSkill::WaveEndNotice(troop())) {
        // Setup may run more than once; clearing first keeps a single subscription to the wave's
        // end.
        waveEnd->RemoveAll(this);
        waveEnd->Add(this, &PassiveSkillSwordA::OnWaveEnd);
    }
    const float perStack = CanCastSkill(2) ? GetStat(2, SkillKey::attack_bonus) : 0;
    const int cap = CanCastSkill(2) ? StackingBuff::CapOf(GetStat(2, SkillKey::attack_bonus_max), perStack) : 0;
    _speedStacks.Setup(troop().StatV2(), StatID::AttackSpeed, perStack, cap,
                       CanCastSkill(2) ? GetStat(2, SkillKey::buff_duration) : 0);
}

void PassiveSkillSwordA::OnKillEnemyEvent(Troop* /*victim*/) {
    if (CanCastSkill(2))
        _speedStacks.Add();
}

void PassiveSkillSwordA::OnHealthChangeEvent(float /*total*/, float /*remain*/, float scale,
                                             float /*originalChangeAmount*/, bool /*fromCriticalAttack*/,
                                             bool /*fromRevive*/) {
    if (!CanCastSkill(1) || _isBuffActive || scale > GetStat(1, SkillKey::health_bellow))
        return;
    _isBuffActive = true;
    troop().StatV2().ApplyRuntimeBuffPercent(StatID::CritRate, GetStat(1, SkillKey::crit_rate_bonus),
                                             LowHealthCritSeconds);
}

void PassiveSkillSwordB::OnSetup() {
    if (CanCastSkill(1))
        troop().StatV2().ApplyRuntimeBuffPercent(StatID::CritDamage, GetStat(1, SkillKey::crit_damage_bonus),
                                                 Stat::Indefinitely);
}

void PassiveSkillSwordB::OnDodged() {
    if (!CanCastSkill(2))
        return;
    // The cast drops any fraction: a bonus of 12.5 adds 12 points.
    if (SkillCaster* caster = troop().skillCaster())
        caster->SkillAddRagePoint(static_cast<int>(GetStat(2, SkillKey::rage_point_bonus)));
}

void PassiveSkillSwordC::OnSetup() {
    const bool open = CanCastSkill(1);
    // The limit is read directly as a number of stacks, not worked out from a maximum bonus as in
    // PassiveSkillSwordA and PassiveSkillSwordD.
    _attackStacks.Setup(troop().StatV2(), StatID::Attack, open ? GetStat(1, SkillKey::attack_bonus) : 0,
                        open ? static_cast<int>(GetStat(1, SkillKey::max_stack)) : 0,
                        open ? GetStat(1, SkillKey::duration) : 0);
}

void PassiveSkillSwordC::OnGotAttackedEvent(Troop* /*attacker*/, bool isCritical) {
    // Ordinary hits taken do not count, only critical ones.
    if (isCritical && CanCastSkill(1))
        _attackStacks.Add();
}

void PassiveSkillSwordC::OnKillEnemyEvent(Troop* /*victim*/) {
    // The share is of total health, not of what is left: 1000 in total at a rate of 0.05 heals 50
    // however hurt the commander is.
    if (CanCastSkill(2))
        troop().BonusHealth(troop().health().TotalHealth() * GetStat(2, SkillKey::bonus_rate));
}

float PassiveSkillSwordD::GetBonusActiveDamagePercent(Troop& victim) {
    return VictimIsHealthy(victim) ? GetStat(1, SkillKey::attack_bonus) : 0;
}

float PassiveSkillSwordD::GetBonusCritRate(Troop& victim) {
    return VictimIsHealthy(victim) ? GetStat(1, SkillKey::crit_rate_bonus) : 0;
}

// Decides both bonuses above, so damage and critical rate apply to the same victims. With 450 of
// 600 health left the share is 0.75, which passes a threshold of 0.7. A locked tier answers false
// before its stats are read.
bool PassiveSkillSwordD::VictimIsHealthy(const Troop& victim) const {
    if (!CanCastSkill(1))
        return false;
    const Health& health = victim.health();
    // A total of zero counts as no health left, which avoids dividing by zero.
    const float left = health.TotalHealth() > 0 ? health.RemainHealth() / health.TotalHealth() : 0;
    return left >= GetStat(1, SkillKey::health_scale_threshold);
}

void PassiveSkillSwordD::OnSetup() {
    const bool open = CanCastSkill(2);
    const float perStack = open ? GetStat(2, SkillKey::attack_speed_bonus) : 0;
    _speedStacks.Setup(troop().StatV2(), StatID::AttackSpeed, perStack,
                       open ? StackingBuff::CapOf(GetStat(2, SkillKey::attack_speed_bonus_max), perStack) : 0,
                       open ? GetStat(2, SkillKey::duration) : 0);
}

void PassiveSkillSwordD::OnKillEnemyEvent(Troop* /*victim*/) {
    if (CanCastSkill(2))
        _speedStacks.Add();
}

void PassiveSkillSwordSA::OnSetup() {
    MeleeSkill::Preload({&_windSwordExplosiveVFX, &_windSwordHitVFX});
}

// Each tier makes its own roll: a second normal attack, a weakening of the target, and a wind that
// hits a band ahead. One may succeed when the others fail.
void PassiveSkillSwordSA::OnPerformAttack(Troop& target) {
    Troop& self = troop();
    // The extra attack below may kill the target, so each tier looks it up again through this
    // reference.
    const Ref<Troop> struck(&target);
    if (CanCastSkill(1) && MeleeSkill::Roll(GetStat(1, SkillKey::attack_bonus_rate)))
        if (Troop* alive = struck.get(); alive && alive->IsDamageable())
            alive->TakeDamageFrom(AttackHelper::CreateNormalAttack(self, *alive));
    if (CanCastSkill(2) && MeleeSkill::Roll(GetStat(2, SkillKey::bonus_rate)))
        if (Troop* alive = struck.get(); alive && alive->IsAlive())
            alive->StatV2().ApplyRuntimeBuffPercent(StatID::Attack, -GetStat(2, SkillKey::attack_scale),
                                                    GetStat(2, SkillKey::duration));
    if (!CanCastSkill(3))
        return;
    if (MeleeSkill::Roll(GetStat(3, SkillKey::attack_bonus_rate))) {
        const float length = GetStat(3, SkillKey::number_cell) * Constant::cellSizeXZ;
        // The band is 3 metres thick and number_cell cells long; it starts from the commander's
        // facing, not from the struck target.
        for (Troop* victim : ScanHelper::ScanFowardLineEnemy(self, WindBandThickness, length)) {
            if (!victim->IsDamageable())
                continue;
            MeleeSkill::Hit(self, *victim, 1);
            EffectHelper::PlayVFXAtTroop(_windSwordHitVFX, victim);
        }
    }
    EffectHelper::PlayVFX(_windSwordExplosiveVFX, self.Position() + Math::Up, self.Forward());
}

} // namespace ostrabay

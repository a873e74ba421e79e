/*
 * Implements the active and passive skills of the shield commanders. The active ones read their
 * stats in OnAnimMid and then act at once, through a sweep, or through a routine that keeps
 * looking for allies. The passive ones act at setup, when attacked, on a health change or on
 * death, or answer a query for damage reduction. CanCastSkill gates each passive tier, and
 * HasBonus the extra effects of the active skills. Effects that outlast a call are held by
 * handles, which are released before a new cast replaces them.
 */
#include "troops/skills/melee/ShieldSkills.h"

#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "data/Constant.h"
#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "troops/kinds/DefenderKinds.h"
#include "troops/scan/ScanHelper.h"
#include "troops/skills/SkillCaster.h"
#include "troops/skills/melee/MeleeSkillHelpers.h"
#include "troops/status/TroopIntrinsic.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillShieldA);
REGISTER_COMPONENT(ActiveSkillShieldB);
REGISTER_COMPONENT(ActiveSkillShieldC);
REGISTER_COMPONENT(ActiveSkillShieldD);
REGISTER_COMPONENT(ActiveSkillShieldSA);
REGISTER_COMPONENT(PassiveSkillShieldA);
REGISTER_COMPONENT(PassiveSkillShieldB);
REGISTER_COMPONENT(PassiveSkillShieldC);
REGISTER_COMPONENT(PassiveSkillShieldD);
REGISTER_COMPONENT(PassiveSkillShieldSA);

namespace {

constexpr float StrikeHeightTolerance = 0.5f;
constexpr float FieldScanInterval = 0.25f; // Seconds between the looks for allies to shield or to light.
constexpr float FlyBackAngle = 10;
constexpr float OutbreakLength = 12; // Metres.
constexpr float LongDodge = 86400;   // Seconds: the whole battle.
constexpr float GodLightRageSpeed = 2;

} // namespace

void ActiveSkillShieldA::OnSetup() {
    MeleeSkill::Preload({&SkillVFXs().ShieldAHit(), &SkillVFXs().ShieldAExplosive()});
}

void ActiveSkillShieldA::OnAnimMid() {
    const float dealt = DoPunish();
    // Depends on the sum of the strike just made: 300 dealt heals 150.
    if (HasBonus(SkillKey::has_bonus_1))
        troop().BonusHealth(dealt * 0.5f);
}

// Hits each damageable enemy ahead and adds up what SkillHit returns; the sum is 0 when nobody is
// hit, though the explosion still plays.
float ActiveSkillShieldA::DoPunish() {
    Troop& self = troop();
    const float attackScale = GetStat(SkillKey::attack_scale);
    // After the type come the push force, the stun's seconds and the fly-back angle, which is 0
    // here.
    const AttackEffectUnit knock(AttackEffectType::PushBackStun, GetStat(SkillKey::push_back_force),
                                 GetStat(SkillKey::stun_duration), 0);
    float dealt = 0;
    for (Troop* victim : ScanHelper::ScanForwardEnemy(self, GetXZRange(), StrikeHeightTolerance)) {
        if (!victim->IsDamageable())
            continue;
        dealt += SkillHit(*victim, attackScale, knock);
        PlayVFXAtTroop(SkillVFXs().ShieldAHit(), *victim);
    }
    EffectHelper::PlayVFX(SkillVFXs().ShieldAExplosive(), self.Position() + Math::Up, self.Forward());
    return dealt;
}

void ActiveSkillShieldB::OnSetup() {
    MeleeSkill::Preload({&_explosiveVFX, &_hitVFX});
}

void ActiveSkillShieldB::OnAnimMid() {
    Troop& self = troop();
    const float range = GetXZRange();
    const float healRate = GetStat(SkillKey::bonus_health_rate);
    // A count of hits, cut down to a whole number: 2.9 gives 2, and anything below 1 gives 0,
    // which turns the shields off.
    const int shieldHits = static_cast<int>(GetStat(SkillKey::shield_time));
    const bool shields = HasBonus(SkillKey::has_bonus_1) && shieldHits > 0;
    const float shieldPercent = shields ? GetStat(SkillKey::shield_percent) : 0;
    // The commander itself is not filtered out, unlike in PassiveSkillShieldSA::OnDie.
    for (Troop* ally : MeleeSkill::LivingAllies(self)) {
        if (glm::distance(ally->Position(), self.Position()) > range)
            continue;
        // The share is of each ally's own Health: at a rate of 0.2, one with 1000 gains 200 and
        // one with 500 gains 100.
        ally->BonusHealth(ally->StatV2().Used(StatID::Health) * healRate);
        if (shields)
            ally->Intrinsic().Shield().AddShield(shieldPercent, shieldHits);
        PlayVFXAtTroop(_hitVFX, *ally);
    }
    PlayVFXAtTroop(_explosiveVFX, self);
}

void ActiveSkillShieldC::OnSetup() {
    MeleeSkill::Preload({&SkillVFXs().ShieldCGiant(), &SkillVFXs().ShieldCShrink()});
    _attackBuff.reset();
    _healthBuff.reset();
    if (Signal<>* waveEnd = MeleeSkill::WaveEndNotice(troop())) {
        // Removing first keeps a repeated setup from subscribing twice.
        waveEnd->RemoveAll(this);
        waveEnd->Add(this, &ActiveSkillShieldC::OnCurrentWaveEnd);
    }
}

void ActiveSkillShieldC::OnAnimMid() {
    DoGiant(GetStat(SkillKey::giant_scale), GetStat(SkillKey::buff_attack), GetStat(SkillKey::buff_health));
}

// The giant form has no timer: its buffs are indefinite and last until OnCurrentWaveEnd removes
// them or a new cast replaces them.
void ActiveSkillShieldC::DoGiant(float giantScale, float buffAttack, float buffHealth) {
    Troop& self = troop();
    PlayVFXAtTroop(SkillVFXs().ShieldCGiant(), self);
    StartBuffAffect();
    self.Visual().TransformToGiant(TroopVisual::GiantReason::SkillGiant, giantScale);
    // A second cast in the same wave must drop the old buffs first. Their handles are overwritten
    // just below, and without them the old buffs could no longer be removed.
    DropBuffs();
    _attackBuff = self.StatV2().ApplyRuntimeBuffPercent(StatID::Attack, buffAttack, Stat::Indefinitely);
    _healthBuff = self.StatV2().ApplyRuntimeBuffPercent(StatID::Health, buffHealth, Stat::Indefinitely);
    if (!HasBonus(SkillKey::has_bonus_1))
        return;
    const AttackEffectUnit stun = MeleeSkill::Stun(GetStat(SkillKey::stun_duration));
    // The attack scale of 0 leaves the hit to carry the stun.
    for (Troop* victim : ScanHelper::ScanEnemyInRange(self, GetXZRange(), StrikeHeightTolerance))
        if (victim->IsDamageable())
            SkillHit(*victim, 0, stun);
}

void ActiveSkillShieldC::OnCurrentWaveEnd() {
    // The notice also comes for waves in which the skill was not cast; there is then nothing to
    // shrink or remove.
    if (!IsBuffing())
        return;
    Troop& self = troop();
    PlayVFXAtTroop(SkillVFXs().ShieldCShrink(), self);
    StopBuffAffect();
    self.Visual().TransformToNormal(TroopVisual::GiantReason::SkillGiant);
    DropBuffs();
}

void ActiveSkillShieldC::DropBuffs() {
    TroopStat& stat = troop().StatV2();
    // Either handle may be empty, as on the first cast. Resetting both afterwards makes a second
    // call do nothing.
    if (_attackBuff)
        stat.RemoveIndefinitelyRuntimeBuff(StatID::Attack, *_attackBuff);
    if (_healthBuff)
        stat.RemoveIndefinitelyRuntimeBuff(StatID::Health, *_healthBuff);
    _attackBuff.reset();
    _healthBuff.reset();
}

void ActiveSkillShieldD::OnSetup() {
    MeleeSkill::Preload({&_shadowTravelVFX, &_hitVFX});
}

void ActiveSkillShieldD::OnAnimMid() {
    const float attackScale = GetStat(SkillKey::attack_scale);
    const float force = GetStat(SkillKey::push_back_force);
    // Without the bonus the chance is 0, so the enemies are pushed but not thrown.
    const float flyBackRate = HasBonus(SkillKey::has_bonus_1) ? GetStat(SkillKey::fly_back_rate) : 0;
    // In order: length, speed, node spacing and node radius. The skill's range therefore sets how
    // wide the sweep reaches, not how far it travels.
    const Sweep outbreak{OutbreakLength, ATTACK_TRAVEL_SPEED, 1, GetXZRange()};
    RestartSweep(_ieSickleAttack, outbreak, _shadowTravelVFX, [this, attackScale, force, flyBackRate](Troop& enemy) {
        // Rolled anew for each enemy, so one sweep can throw some and merely push others.
        const float flyAngle = MeleeSkill::Roll(flyBackRate) ? FlyBackAngle : 0;
        SkillHit(enemy, attackScale, AttackEffectUnit(AttackEffectType::PushBackStun, force, 0, flyAngle));
        PlayVFXAtTroop(_hitVFX, enemy);
    });
}

void ActiveSkillShieldSA::OnSetup() {
    StopField();
    MeleeSkill::Preload({&_explosiveVFX});
}

void ActiveSkillShieldSA::OnAnimMid() {
    const float area = GetXZRange();
    const float shieldPercent = GetStat(SkillKey::shield_percent);
    const float duration = GetStat(SkillKey::duration);
    const float buffDuration = GetStat(SkillKey::buff_duration);
    // A recast cuts the running field short. The stopped routine never reaches its own clean-up,
    // so StopField must be called here, before the new routine stores its field in _field. The
    // damage absorbed under the old cast is not paid out, since the sum is made only at a
    // routine's end.
    _ieDoGiantShield.Stop();
    StopField();
    _ieDoGiantShield = IEDoGiantShield(area, shieldPercent, duration, buffDuration);
    StartBuffAffect();
}

// Shields allies as they come within the area for as long as the field lasts, then adds up the
// damage those shields took off and hands the total to the commander as a buff to its normal
// attack.
Routine ActiveSkillShieldSA::IEDoGiantShield(float area, float shieldPercent, float duration, float buffDuration) {
    Troop& self = troop();
    std::vector<Shielded> shielded;
    if (EffectUnit* field = PlayVFXAtTroop(_explosiveVFX, self)) {
        field->SetFollowTarget(self.node(), Vec3(0));
        field->node().SetLocalScale(Vec3(area));
        _field = field;
    }
    const float endTime = Time::stageTime() + duration;
    while (Time::stageTime() < endTime) {
        for (Troop* ally : MeleeSkill::LivingAllies(self)) {
            // An ally is shielded once per cast: one that leaves the area and returns gets no
            // second shield.
            if (glm::distance(ally->Position(), self.Position()) >= area ||
                std::ranges::any_of(shielded, [&](const Shielded& s) { return s.troop.get() == ally; }))
                continue;
            // Lasts only for the field's remaining time: with a duration of 8 s, an ally that
            // enters after 3 s gets 5 s. The second argument is in seconds here, while
            // ActiveSkillShieldB passes an int count of hits, so mind its type.
            Shield& shield = ally->Intrinsic().Shield().AddShield(shieldPercent, endTime - Time::stageTime());
            // The key is stored to tell this life of the troop from a later one in the same
            // object.
            shielded.push_back({Ref<Troop>(ally), ally->SelfKey(), Ref<Shield>(&shield)});
        }
        // An ally that walks in waits about one interval at most for its shield.
        co_await Delay(FieldScanInterval);
    }
    // A shield counts only if its troop still exists, has the same key as when shielded, and the
    // shield itself is still there. Shields that took off 120, 80 and 0 give 200.
    float total = 0;
    for (const Shielded& s : shielded)
        if (const Troop* ally = s.troop.get(); ally && ally->SelfKey() == s.life && s.shield)
            total += s.shield->TotalReducedDamage();
    // A dead commander, or a troop of another kind, gets no buff, but the buff state and the field
    // are ended below all the same.
    if (self.IsAlive())
        if (auto* commander = dynamic_cast<DefenderShieldSA*>(&self))
            commander->BuffNormalAttackFromActiveSkill(total, buffDuration);
    StopBuffAffect();
    StopField();
}

void ActiveSkillShieldSA::StopField() {
    // The effect may already be gone, or may never have been played, so the reference can be
    // empty.
    if (EffectUnit* field = _field.get())
        field->StopLoopEffect();
    _field = nullptr;
}

float PassiveSkillShieldA::GetReduceTakenDamagePercent() {
    if (!CanCastSkill(1))
        return 0;
    const float divide = GetStat(1, SkillKey::health_lost_devide);
    // Guards the division below; a divisor of 0 or less means no reduction.
    if (divide <= 0)
        return 0;
    // The reduction grows as health is lost, up to a cap: a loss of 0.4 with a divisor of 2 gives
    // 0.2, and a reduce_max of 0.15 would hold it to 0.15.
    return std::min(troop().health().HealthLostPercent() / divide, GetStat(1, SkillKey::reduce_max));
}

void PassiveSkillShieldA::OnGotAttackedEvent(Troop* attacker, bool /*isCritical*/) {
    // The attacker may be null, and a commander killed by the blow does not strike back.
    if (!CanCastSkill(2) || !attacker || !attacker->IsDamageable() || troop().IsDead())
        return;
    if (MeleeSkill::Roll(GetStat(2, SkillKey::counter_attack_rate)))
        MeleeSkill::Hit(troop(), *attacker, GetStat(2, SkillKey::attack_scale));
}

void PassiveSkillShieldB::OnSetup() {
    Troop& self = troop();
    if (CanCastSkill(1))
        self.StatV2().ApplyRuntimeBuffPercent(StatID::Health, GetStat(1, SkillKey::bonus_health_rate),
                                              Stat::Indefinitely);
    // AddDodge is given a time, so a dodge meant to stay passes LongDodge, which is 24 hours.
    if (CanCastSkill(2))
        self.Intrinsic().Dodge().AddDodge(GetStat(2, SkillKey::dodge_rate), LongDodge);
}

float PassiveSkillShieldC::GetReduceTakenDamagePercent() {
    return CanCastSkill(2) ? GetStat(2, SkillKey::reduce_damage_rate) : 0;
}

void PassiveSkillShieldC::OnGotAttackedEvent(Troop* attacker, bool /*isCritical*/) {
    if (!CanCastSkill(1) || !attacker || !attacker->IsDamageable() || troop().IsDead())
        return;
    // The counter has an attack scale of 0: it answers with a stun, where PassiveSkillShieldA
    // answers with damage.
    if (MeleeSkill::Roll(GetStat(1, SkillKey::counter_attack_rate)))
        MeleeSkill::Hit(troop(), *attacker, 0, MeleeSkill::Stun(GetStat(1, SkillKey::stun_duration)));
}

void PassiveSkillShieldD::OnSetup() {
    if (CanCastSkill(1))
        troop().Intrinsic().Deflect().AddDeflect(GetStat(1, SkillKey::deflect_rate),
                                                 GetStat(1, SkillKey::deflect_damage_percent));
}

void PassiveSkillShieldSA::OnSetup() {
    // Arms the god light again and ends one still running from before the setup.
    _castGodLightOnce = false;
    MeleeSkill::Preload({&_godLightVFX});
    _ieDoGodLight.Stop();
    if (CanCastSkill(1))
        if (SkillCaster* caster = troop().skillCaster())
            caster->SkillAddRagePoint(static_cast<int>(GetStat(1, SkillKey::rage_point_bonus)));
}

void PassiveSkillShieldSA::OnDie() {
    if (!CanCastSkill(2))
        return;
    Troop& self = troop();
    const float range = GetStat(2, SkillKey::number_cell) * Constant::areaHalfSizeXZ;
    // The heal is a share of the fallen commander's Health, not the ally's: 2000 at a rate of 0.1
    // gives 200 to each ally in range.
    const float heal = self.StatV2().Used(StatID::Health) * GetStat(2, SkillKey::bonus_health_rate);
    for (Troop* ally : MeleeSkill::LivingAllies(self))
        if (ally != &self && glm::distance(ally->Position(), self.Position()) < range)
            ally->BonusHealth(heal);
}

void PassiveSkillShieldSA::OnHealthChangeEvent(float /*total*/, float /*remain*/, float scale,
                                               float /*originalChangeAmount*/, bool /*fromCriticalAttack*/,
                                               bool /*fromRevive*/) {
    if (_castGodLightOnce || !CanCastSkill(3) || scale > GetStat(3, SkillKey::health_scale_threshold))
        return;
    // Set as the light starts, so further changes below the threshold do not restart it before the
    // next setup.
    _castGodLightOnce = true;
    _ieDoGodLight.Stop();
    _ieDoGodLight = IEDoGodLight(GetStat(3, SkillKey::number_cell), GetStat(3, SkillKey::duration));
}

Routine PassiveSkillShieldSA::IEDoGodLight(float range, float duration) {
    Troop& self = troop();
    EffectHelper::PlayVFXAtTroop(_godLightVFX, &self);
    std::vector<Ref<Troop>> lit;
    const float endTime = Time::stageTime() + duration;
    while (Time::stageTime() < endTime) {
        for (Troop* ally : MeleeSkill::LivingAllies(self)) {
            // Allies without a skill caster have no rage to speed up and are passed over.
            SkillCaster* caster = ally->skillCaster();
            if (!caster || glm::distance(ally->Position(), self.Position()) >= range ||
                std::ranges::find(lit, Ref<Troop>(ally)) != lit.end())
                continue;
            lit.emplace_back(ally);
            // Like the shields of IEDoGiantShield, the boost is given once and for the time left:
            // in a light of 4 s, an ally reached after 1 s gets 3 s. It is not taken back if the
            // ally walks away.
            caster->BuffRagePointSpeed(GodLightRageSpeed, endTime - Time::stageTime());
        }
        co_await Delay(FieldScanInterval);
    }
}

} // namespace ostrabay

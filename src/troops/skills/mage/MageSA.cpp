/*
 * Sends a sweep forward from the mage; each enemy it hits takes damage that falls with distance
 * from the sweep's line, is pushed back and perhaps stunned, and is slowed if it survives. The
 * stats and stun odds are read at the cast and captured by the hit callback, so a sweep under way
 * keeps the values it began with. Apart from the sweep, the passive watches the mage's health and
 * fires one area burst when it falls to a threshold; its OnSetup arms that burst again.
 */
#include "troops/skills/mage/MageSA.h"

#include "battle/effects/EffectHelper.h"
#include "data/Constant.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillMageSA);
REGISTER_COMPONENT(PassiveSkillMageSA);

namespace {

constexpr float SweepLift = 1; // As the sweep starts, above the mage's feet.
constexpr float BurstYRange = 0.5f;

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::MageSA, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::MageSA, {}, SkillType::Active, 0, SkillKey::attack_scale_max},
    {CommanderID::MageSA, {}, SkillType::Active, 0, SkillKey::attack_scale_min},
    {CommanderID::MageSA, {}, SkillType::Active, 0, SkillKey::slow_rate},
    {CommanderID::MageSA, {}, SkillType::Active, 0, SkillKey::duration},
    {CommanderID::MageSA, {}, SkillType::Active, 0, SkillKey::push_back_force},
    {CommanderID::MageSA, {}, SkillType::Passive, 1, SkillKey::attack_speed_bonus},
    {CommanderID::MageSA, {}, SkillType::Passive, 1, SkillKey::crit_rate_bonus},
    {CommanderID::MageSA, {}, SkillType::Passive, 1, SkillKey::duration},
    {CommanderID::MageSA, {}, SkillType::Passive, 2, SkillKey::stun_rate},
    {CommanderID::MageSA, {}, SkillType::Passive, 2, SkillKey::duration},
    {CommanderID::MageSA, {}, SkillType::Passive, 2, SkillKey::health_scale_threshold},
    {CommanderID::MageSA, {}, SkillType::Passive, 3, SkillKey::health_scale_threshold},
    {CommanderID::MageSA, {}, SkillType::Passive, 3, SkillKey::attack_scale},
    {CommanderID::MageSA, {}, SkillType::Passive, 3, SkillKey::number_cell},
    {CommanderID::MageSA, {}, SkillType::Passive, 3, SkillKey::stun_duration},
});

// The distance from `point` to the line through `origin` along the unit `direction`.
float DistanceToLine(Vec3 point, Vec3 origin, Vec3 direction) {
    // Taking away the part of the offset that lies along the line leaves the part at right angles
    // to it. From origin 0 with direction (0, 0, 1), the point (3, 0, 7) leaves (3, 0, 0), a
    // distance of 3. This holds only for a direction of length 1.
    const Vec3 offset = point - origin;
    return glm::length(offset - direction * glm::dot(offset, direction));
}

} // namespace

float ActiveSkillMageSA::AttackScaleAt(float distance, float radius, float scaleMax, float scaleMin) {
    // With radius 2, maximum 3 and minimum 1, a distance of 0.5 gives t = 0.25 and a factor of
    // 2.5. A radius of 0 or less skips the division and gives the maximum.
    const float t = radius > 0 ? std::clamp(distance / radius, 0.0f, 1.0f) : 0;
    return scaleMax + (scaleMin - scaleMax) * t;
}

void ActiveSkillMageSA::OnSetup() {
    _passiveSkillMageSA = dynamic_cast<PassiveSkillMageSA*>(troop().PassiveSkill());
    _atSweepOrigin = false;
    Preload(_shadowVFX);
    Preload(_hitVFX);
}

void ActiveSkillMageSA::OnAnimMid() {
    Troop& self = troop();
    // The passive's buffs go on before the sweep starts, so they are in place when the first node
    // strikes.
    if (_passiveSkillMageSA)
        _passiveSkillMageSA->OnFrostCasted();
    // Without a passive, or with its second tier locked, the rate is 0 and the enemies are only
    // pushed.
    const PassiveSkillMageSA::StunInfo stun =
        _passiveSkillMageSA ? _passiveSkillMageSA->GetStunInfo() : PassiveSkillMageSA::StunInfo{};
    const float radius = GetStat(SkillKey::number_cell) * Constant::cellHalfSizeXZ;
    const Vec3 origin = self.Position() + Math::Up * SweepLift;
    const Vec3 direction = self.Forward();
    const Sweep sweep{
        .length = ATTACK_TRAVEL_LENGHT, .speed = ATTACK_TRAVEL_SPEED, .nodeSpacing = 1, .nodeRadius = radius};
    // The locals are captured by value because the sweep goes on calling this after OnAnimMid has
    // returned, when references to them would dangle.
    auto hit = [this, stun, radius, origin, direction, scaleMax = GetStat(SkillKey::attack_scale_max),
                scaleMin = GetStat(SkillKey::attack_scale_min), slow = GetStat(SkillKey::slow_rate),
                slowDuration = GetStat(SkillKey::duration), force = GetStat(SkillKey::push_back_force)](Troop& enemy) {
        // At the first node the line has no length yet: the distance is to the origin itself.
        const float distance = _atSweepOrigin ? glm::distance(enemy.Position(), origin)
                                              : DistanceToLine(enemy.Position(), origin, direction);
        AttackEffectUnit effect(AttackEffectType::PushBack, force, 0, 0);
        // Health is read before this hit lands, so the hit's own damage cannot save the enemy from
        // the stun. The comparison is strict: at exactly the threshold there is no stun.
        if (Random::Value() < stun.rate && enemy.health().HealthScale() > stun.healthScaleThreshold)
            effect = AttackEffectUnit(AttackEffectType::PushBackStun, force, stun.duration, 0);
        SkillHit(enemy, AttackScaleAt(distance, radius, scaleMax, scaleMin), effect);
        PlayVFXAtTroop(_hitVFX, enemy);
        // The hit may have killed the enemy, so only survivors are slowed. The rate is negated to
        // turn the buff into a loss: a slow_rate of 0.3 is applied as -0.3 to both speeds.
        if (enemy.IsAlive()) {
            enemy.StatV2().ApplyRuntimeBuffPercent(StatID::MoveSpeed, -slow, slowDuration);
            enemy.StatV2().ApplyRuntimeBuffPercent(StatID::AttackSpeed, -slow, slowDuration);
        }
    };
    // The sweep deals its first node at once, inside this call.
    _atSweepOrigin = true;
    RestartSweep(_ieSickleAttack, sweep, _shadowVFX, hit);
    // Cleared at once so that later nodes measure from the line. Were it left set, an enemy 10
    // ahead on the path would count as 10 away and, with a radius of 2, take the minimum factor.
    _atSweepOrigin = false;
}

void PassiveSkillMageSA::OnSetup() {
    _castPermafrostOnce = false;
    PoolHelper::Preload(_permafrostExplosiveVFX._template);
    PoolHelper::Preload(_permafrostHitVFX._template);
}

void PassiveSkillMageSA::OnFrostCasted() {
    if (!CanCastSkill(1))
        return;
    const float duration = GetStat(1, SkillKey::duration);
    TroopStat& stat = troop().StatV2();
    stat.ApplyRuntimeBuffPercent(StatID::AttackSpeed, GetStat(1, SkillKey::attack_speed_bonus), duration);
    stat.ApplyRuntimeBuffPercent(StatID::CritRate, GetStat(1, SkillKey::crit_rate_bonus), duration);
}

PassiveSkillMageSA::StunInfo PassiveSkillMageSA::GetStunInfo() const {
    if (!CanCastSkill(2))
        return {};
    // The order must match the fields of StunInfo: rate, duration, threshold.
    return {GetStat(2, SkillKey::stun_rate), GetStat(2, SkillKey::duration),
            GetStat(2, SkillKey::health_scale_threshold)};
}

void PassiveSkillMageSA::OnHealthChangeEvent(float /*total*/, float /*remain*/, float scale,
                                             float /*originalChangeAmount*/, bool /*fromCriticalAttack*/,
                                             bool /*fromRevive*/) {
    // With a threshold of 0.3, a change that leaves half the health does nothing, and one that
    // leaves 0.3 or less sets off the burst.
    if (_castPermafrostOnce || !CanCastSkill(3) || scale > GetStat(3, SkillKey::health_scale_threshold))
        return;
    // Set first: the burst's hits re-enter this troop's events.
    _castPermafrostOnce = true;
    Permafrost();
}

void PassiveSkillMageSA::Permafrost() {
    Troop& self = troop();
    // Worked out once, before the burst's hits can change any stats: Attack 200 with a scale of
    // 1.5 is 300 for each enemy.
    const float damage = self.StatV2().Used(StatID::Attack) * GetStat(3, SkillKey::attack_scale);
    const float range = GetStat(3, SkillKey::number_cell) * Constant::cellHalfSizeXZ;
    const AttackEffectUnit stun(AttackEffectType::PushBackStun, 0, GetStat(3, SkillKey::stun_duration), 0);
    for (Troop* enemy : ScanHelper::ScanEnemyInRange(self, range, BurstYRange)) {
        const Classify& kind = enemy->classify();
        // Bosses are spared, except those whose ID NVIsElite accepts.
        if (kind.IsBoss() && !Classify::NVIsElite(kind._attackerID))
            continue;
        if (!enemy->IsDamageable())
            continue;
        enemy->TakeDamageFrom(AttackHelper::CreateBuffedNormalAttack(self, damage, stun, false));
        EffectHelper::PlayVFXAtTroop(_permafrostHitVFX, enemy);
    }
    EffectHelper::PlayVFXAtTroop(_permafrostExplosiveVFX, &self);
}

} // namespace ostrabay

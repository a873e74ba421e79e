/*
 * Arms a thrown mine when it lands and sets it off when its fuse runs out. A throw resets what the
 * previous one left, then the base class flies the mine and calls back: ground contact sticks and
 * arms it, the stuck updates watch the fuse, and the blast returns it to its pool. Touching a
 * troop in flight does nothing.
 */
#include "battle/projectiles/Mine.h"

#include "battle/BattleWorldHooks.h"
#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

#include "engine/scene/Template.h"
#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(Mine);

namespace {

constexpr float ShakeStrength = 0.5f;
constexpr int ShakeVibrato = 50;
constexpr float SwellScale = 2.5f;

} // namespace

void Mine::SetupAndFire(SharedAttack attack, BattleUnit& shooter, BattleUnit& target, float speed, bool forceHit,
                        float explosiveRange, const EffectUnitConfig& vfxRangeUnit, const EffectUnitConfig& vfxUnit) {
    // This drops the previous throw's listener, so a new one has to be added after this call.
    _onExplosive = nullptr;
    _thrown.Set(std::move(attack), shooter);
    _forceHit = forceHit;
    _explosiveRange = explosiveRange;
    _vfxRangeUnit = vfxRangeUnit;
    _vfxUnit = vfxUnit;
    _isArmed = false;
    // The resting scale is read only on the first throw that has a visual. A reused mine may still
    // be swollen to 2.5 times, and reading it then would make that its new resting size.
    if (!_setupOnce && _visual) {
        _setupOnce = true;
        _visualDefaultScale = _visual->localScale();
    }
    ResetVisual();
    const Vec3 start = shooter.LeftHandPosition();
    // A forced throw follows the target's chest; otherwise the mine goes to a fixed point picked
    // around it.
    if (forceHit)
        Projectile::SetupAndFire(start, target.unitNode(), troopChest, speed);
    else
        Projectile::SetupAndFire(start, GetRandomPointNearTarget(target), Orbit::Parabol, speed);
    SetForward(target.unitNode().position() - start);
    _euler = node().eulerAngles();
}

void Mine::ResetVisual() {
    _shake.Kill();
    _swell.Kill();
    if (_visual) {
        _visual->SetLocalPosition(Vec3(0));
        _visual->SetLocalScale(_visualDefaultScale);
    }
}

void Mine::OnHitMap(Collider& collider) {
    StickTo(collider, STICK_DURATION);
    if (_forceHit && _thrown.shooter)
        _thrown.shooter->OnForceProjectileHitMap();
    ResetVisual();
    if (_visual) {
        _shake = Tween::ShakePosition(*_visual, DENOTE_TIME, Vec3(ShakeStrength), ShakeVibrato).SetEase(Ease::Linear);
        _swell = Tween::Scale(*_visual, _visualDefaultScale * SwellScale, DENOTE_TIME).SetEase(Ease::Linear);
    }
    if (EffectUnit* range = EffectHelper::PlayVFX(_vfxRangeUnit, Position()))
        range->SetFollowTarget(node(), Vec3(0));
    _isArmed = true;
    // Landing at 10 s sets the fuse for 12 s while the stick lasts until 12.1 s, so OnStuck
    // normally fires first.
    _detonateAt = Time::stageTime() + DENOTE_TIME;
}

void Mine::OnUpdated() {
    Spin(_euler, ROTATION_SPEED);
}

void Mine::OnStuck(float now) {
    if (_isArmed && now >= _detonateAt)
        Explode();
}

void Mine::OnStickExpired() {
    if (_isArmed)
        Explode();
    else
        PoolThis();
}

void Mine::Explode() {
    _isArmed = false;
    std::vector<BattleUnit*> targets = _thrown.Opponents();
    const BattleUnit* thrower = _thrown.shooter.get();
    for (BattleUnit* ally : Shared<BattleWorldHooks>().Troops(_thrown.shooterSide))
        if (ally != thrower)
            targets.push_back(ally);
    _thrown.Blast(targets, Position(), _explosiveRange, Position());
    EffectHelper::PlayVFX(_vfxUnit, Position());
    if (_onExplosive)
        _onExplosive();
    PoolThis();
}

} // namespace ostrabay

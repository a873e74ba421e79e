/*
 * Moves a projectile from launch to pool, computing its position from the time since launch
 * instead of leaving it to physics forces. Each SetupAndFire stores the aim and calls StartFly,
 * which solves the launch or pools the projectile at once. OnUpdate then steps the flight or times
 * the stick, while the trigger callback OnContact sorts contacts into the hit hooks of the derived
 * kinds. ChangeState restarts the clock that both flight and stick are measured by, and _isInPool
 * stops further handling once the projectile is pooled.
 */
#include "battle/projectiles/Projectile.h"

#include "battle/BattleWorldHooks.h"
#include "battle/effects/EffectHelper.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/physics/LayerHelper.h"
#include "battle/projectiles/Ballistics.h"
#include "data/battle/EffectsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "foundation/geometry/ProjectileUtil.h"
#include "foundation/pools/PoolHelper.h"

namespace ostrabay {

namespace {

constexpr float NearTargetRadius = 5;

} // namespace

void Projectile::SetParts(Collider* collider, Rigidbody* rigidbody) {
    _collider = collider;
    _rigidbody = rigidbody;
    if (_collider)
        _collider->onTriggerEnter.Add(this, &Projectile::OnContact);
}

void Projectile::OnCreate() {
    if (_collider)
        _collider->onTriggerEnter.Add(this, &Projectile::OnContact);
}

// The launch can be refused, so the projectile may already be pooled when this returns. Zeroing
// the angle clears one left by an earlier throw.
void Projectile::SetupAndFire(Vec3 start, Node& target, Vec3 targetOffset, float setupVelocity) {
    _start = start;
    _targetObject = &target;
    _targetObjectOffset = targetOffset;
    _setupVelocity = setupVelocity;
    _orbit = Orbit::Parabol;
    _chase = Chasing::Chase;
    _customInitAlpha = 0;
    StartFly();
}

void Projectile::SetupAndFire(Vec3 start, Vec3 target, Orbit orbit, float setupVelocity) {
    _start = start;
    _targetPoint = target;
    _setupVelocity = setupVelocity;
    _orbit = orbit;
    _chase = Chasing::Free;
    _customInitAlpha = 0;
    StartFly();
}

// An angle of 0 is not flown flat: StartFly takes it as none given and computes one.
void Projectile::SetupAndFire(Vec3 start, Vec3 target, float customInitAlpha, float setupVelocity) {
    _start = start;
    _targetPoint = target;
    _setupVelocity = setupVelocity;
    _orbit = Orbit::Parabol;
    _chase = Chasing::Free;
    _customInitAlpha = customInitAlpha;
    StartFly();
}

void Projectile::StartFly() {
    // This has to come before the launch is solved: PoolThis returns early while the flag is set,
    // so a refused throw would not get back to the pool.
    _isInPool = false;
    _hasSplashed = false;
    _lastPosition = _start;
    // A free flight may still hold the node of an earlier chase, so the mode is tested before the
    // node.
    _targetStart = _chase == Chasing::Free ? _targetPoint
                   : _targetObject         ? _targetObject->position() + _targetObjectOffset
                                           : _targetPoint;
    _targetObjectLastPosition = _targetObject ? _targetObject->position() : _targetStart;
    if (_collider)
        _collider->SetTrigger(true);
    if (_rigidbody)
        _rigidbody->SetKinematic(true);
    if (_orbit == Orbit::Line) {
        const auto velocity = Ballistics::LineVelocity(_start, _targetStart, _setupVelocity);
        if (!velocity) {
            Log::Error("Projectile can't shoot!");
            PoolThis();
            return;
        }
        _initVelocity = *velocity;
    } else {
        const float angle =
            _customInitAlpha != 0 ? _customInitAlpha : Ballistics::CalculateInitAlpha(_start, _targetStart);
        // An arc with no horizontal distance, or one that cannot reach, is refused rather than flown as NaN.
        const auto flight = Ballistics::ArcLaunch(_start, _targetStart, angle, _setupVelocity);
        if (!flight) {
            Log::Error("Projectile can't shoot!");
            PoolThis();
            return;
        }
        _initVelocity = flight->initVelocity;
        _timescale = flight->timescale;
        _parabolTheoryFlyTime_1 = flight->flightTimeInv;
    }
    node().SetPosition(_start);
    SetForward(_targetStart - _start);
    _state = static_cast<State>(-1);
    ChangeState(State::Fly);
}

// The collider is enabled only in flight, so a stuck or pooled projectile stops meeting things.
void Projectile::ChangeState(State state) {
    _state = state;
    _stateEnter = Time::stageTime();
    const bool flying = state == State::Fly;
    if (_collider)
        _collider->SetEnabled(flying);
    _isFlying = flying;
}

void Projectile::SetForward(Vec3 forward) {
    if (Math::SqrLength(forward) > 0)
        node().SetForward(forward);
}

void Projectile::OnUpdate() {
    if (_isInPool)
        return;
    const float now = Time::stageTime();
    if (_state == State::Stick) {
        OnStuck(now);
        // OnStuck may itself have pooled the projectile, as a mine does when it bursts; the expiry
        // must not run after that.
        if (!_isInPool && now > _stateEnter + _stickDuration)
            OnStickExpired();
        return;
    }
    if (_state == State::Fly && now > _stateEnter)
        FlightStep();
    // This runs after the flight step, so a spin applied here replaces the facing along the path
    // that the step has just set.
    if (!_isInPool)
        OnUpdated();
}

void Projectile::FlightStep() {
    const float t = Time::stageTime() - _stateEnter;
    Vec3 position;
    if (_orbit == Orbit::Line) {
        position = _start + _initVelocity * t;
    } else {
        const float tau = t * _timescale;
        position = ProjectileUtil::CalculateProjectilePosition(_start, _initVelocity, tau);
        // The arc was solved for where the target stood at launch, so its shift since then is
        // blended in by the fraction of the arc flown. Halfway, a target that has moved 4 m adds 2
        // m; at the planned arrival it adds the full 4 m. Once the node is inactive, its last seen
        // position is used.
        if (_chase == Chasing::Chase) {
            if (_targetObject && _targetObject->activeInHierarchy())
                _targetObjectLastPosition = _targetObject->position();
            position +=
                (_targetObjectLastPosition + _targetObjectOffset - _targetStart) * tau * _parabolTheoryFlyTime_1;
        }
    }
    node().SetPosition(position);
    SetForward(position - _lastPosition);
    // The sea is a trigger like the projectile, so it is met by height: a splash, and the flight goes on.
    if (!_hasSplashed && _lastPosition.y > Shared<BattleWorldHooks>().seaLevel &&
        position.y <= Shared<BattleWorldHooks>().seaLevel) {
        // One splash for each flight from this test. With the sea at 0, a step from 0.3 down to
        // -0.2 counts as the crossing.
        _hasSplashed = true;
        if (const EffectsConfig* effects = Shared<BattleWorldHooks>().effects)
            EffectHelper::PlayVFX(effects->WaterSplashSmall(),
                                  {position.x, Shared<BattleWorldHooks>().seaLevel, position.z});
    }
    // Updated only here, because the heading and the sea crossing above both need the previous
    // step's position.
    _lastPosition = position;
    if (position.x < BoundsMinX || position.x > BoundsMaxX || position.y < BoundsMinY || position.y > BoundsMaxY ||
        position.z < BoundsMinZ || position.z > BoundsMaxZ)
        PoolThis();
}

void Projectile::OnContact(Collider& other) {
    // Back in its pool, it ignores whatever else it touched in the same step.
    if (_isInPool)
        return;
    if (_state == State::Stick)
        Log::Error("Projectile {0} touched {1} while stuck", node().name(), other.node().name());
    const int layer = other.node().layer();
    // Troops of both sides are passed on; each kind decides for itself whom it hurts.
    if (layer == LayerHelper::attackerLayer || layer == LayerHelper::defenderLayer) {
        OnHitTroop(ColliderHelper::GetTroop(other));
    } else if (layer == LayerHelper::mapLayer) {
        if (ColliderHelper::IsSea(other)) {
            if (const EffectsConfig* effects = Shared<BattleWorldHooks>().effects)
                EffectHelper::PlayVFX(effects->WaterSplashSmall(),
                                      {Position().x, Shared<BattleWorldHooks>().seaLevel, Position().z});
            // Returning before OnHitMap keeps the projectile flying, so kinds that stick or burst
            // on the map do not do so on the water.
            return;
        }
        OnHitMap(other);
    }
}

// Without a parent to stick to, the projectile keeps its state, yet the shield's answer is still
// returned.
bool Projectile::StickTo(BattleUnit& troop, float stickDuration) {
    const ProjectileStick stick = troop.GetProjectileStickInfo(Position());
    if (stick.parent)
        StickTo(*stick.parent, stick.offset, stickDuration);
    return stick.caughtByShield;
}

void Projectile::StickTo(Collider& mapCollider, float stickDuration) {
    // A mesh collider is not asked for its closest point; the projectile's own position is used
    // instead.
    const bool isMesh = dynamic_cast<MeshCollider*>(&mapCollider) != nullptr;
    const Vec3 point = isMesh ? Position() : mapCollider.ClosestPoint(Position());
    StickTo(mapCollider.node(), point - mapCollider.node().position(), stickDuration);
}

void Projectile::StickTo(Node& parent, Vec3 offset, float stickDuration) {
    ChangeState(State::Stick);
    _stickDuration = stickDuration;
    // The offset is in world axes from the parent's position, so the node is placed first and then
    // parented with its world pose kept. From then on it moves with the parent.
    node().SetPosition(parent.position() + offset);
    node().SetParentKeepingWorld(&parent);
}

void Projectile::PoolThis() {
    if (_isInPool)
        return;
    // Flagged before the node is handed over, so a further contact or a second call in the same
    // step does nothing.
    _isInPool = true;
    ChangeState(State::Stick);
    PoolHelper::TryPool(node());
}

void Projectile::Spin(Vec3& euler, float degreesPerSecond) {
    if (_state != State::Fly || _isInPool)
        return;
    // Only x grows; y and z keep their stored values. At 1440 degrees a second, a frame of 1/60 s
    // adds 24 degrees.
    euler.x += Time::deltaTime() * degreesPerSecond;
    node().SetEulerAngles(euler);
}

Vec3 Projectile::GetTargetChest(const BattleUnit& target) {
    return target.unitNode().position() + troopChest;
}

Projectile::ShootInfo Projectile::GetHunterTargetShootInfo(const BattleUnit& hunter, const BattleUnit& target) {
    return {hunter.LeftHandPosition(), GetTargetChest(target)};
}

Vec3 Projectile::GetRandomPointNearTarget(const BattleUnit& target) {
    Vec3 offset = Random::InsideUnitSphere();
    // Dropping the height flattens the offset: (0.6, 0.5, 0) becomes (0.6, 0, 0), which lands 3 m
    // from the target along x.
    offset.y = 0;
    return GetTargetChest(target) + offset * NearTargetRadius;
}

// Uses the angle StartFly computes when none is given, so the vertex belongs to that arc and not
// to one with a custom angle.
Projectile::ArcInfo Projectile::CalculateParabolVertexEnd(Vec3 start, const BattleUnit& target) {
    const Vec3 end = GetTargetChest(target);
    const ProjectileUtil::Apex apex =
        ProjectileUtil::CalculateParabolVertex(start, end, Ballistics::CalculateInitAlpha(start, end));
    return {apex.ok, apex.position, end};
}

} // namespace ostrabay

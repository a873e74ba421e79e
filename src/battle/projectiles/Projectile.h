// The base of everything thrown in a battle: it flies an arc or a straight line, meets what its trigger touches,
// sticks into what it hit for a moment and goes back to its pool.
#pragma once

#include "battle/BattleUnit.h"
#include "engine/core/Enum.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace ostrabay {

class Projectile : public Component {
public:
    MEMBER_ENUM(Orbit, Parabol = 0, Line = 1);
    MEMBER_ENUM(Chasing, Chase = 0, Free = 1);
    MEMBER_ENUM(State, Fly = 0, Stick = 1);

    static inline const Vec3 troopChest{0, 1, 0};
    static constexpr float STICK_DURATION_DEFAULT = 0.75f;
    // Beyond these a projectile has missed everything, in metres.
    static constexpr float BoundsMinX = -100, BoundsMaxX = 200, BoundsMinY = -2, BoundsMaxY = 100, BoundsMinZ = -100,
                           BoundsMaxZ = 200;

    void SetParts(Collider* collider, Rigidbody* rigidbody);

    // An arc that chases a moving node, aimed at `targetOffset` from it.
    void SetupAndFire(Vec3 start, Node& target, Vec3 targetOffset, float setupVelocity);
    void SetupAndFire(Vec3 start, Vec3 target, Orbit orbit, float setupVelocity);
    // An arc launched at `customInitAlpha` degrees.
    void SetupAndFire(Vec3 start, Vec3 target, float customInitAlpha, float setupVelocity);

    static Vec3 GetTargetChest(const BattleUnit& target);
    struct ShootInfo {
        Vec3 start, target;
    };
    static ShootInfo GetHunterTargetShootInfo(const BattleUnit& hunter, const BattleUnit& target);
    // A point on the chest's level within 5 m of it.
    static Vec3 GetRandomPointNearTarget(const BattleUnit& target);
    struct ArcInfo {
        bool reachable = false;
        Vec3 vertex{0};
        Vec3 end{0};
    };
    static ArcInfo CalculateParabolVertexEnd(Vec3 start, const BattleUnit& target);

    // Whether the troop's shield caught it.
    bool StickTo(BattleUnit& troop, float stickDuration);
    void StickTo(Collider& mapCollider, float stickDuration);
    void StickTo(Node& parent, Vec3 offset, float stickDuration);
    void PoolThis();
    void ChangeState(State state);
    // A zero direction keeps the facing.
    void SetForward(Vec3 forward);

    State state() const { return _state; }
    bool isInPool() const { return _isInPool; }
    Vec3 Position() const { return node().position(); }
    // What the trigger touched; the physics calls it, tests may too.
    void OnContact(Collider& other);

protected:
    virtual void OnHitTroop(BattleUnit* troop) = 0;
    virtual void OnHitMap(Collider& collider) = 0;
    virtual void OnUpdated() {}
    // Every frame while stuck, before the stick's end is tested.
    virtual void OnStuck(float /*now*/) {}
    // The stick is over.
    virtual void OnStickExpired() { PoolThis(); }
    void StartFly();
    // The spin of kinds that tumble: the stored Euler x grows while flying.
    void Spin(Vec3& euler, float degreesPerSecond);

    Vec3 _start{0};
    Vec3 _targetStart{0};
    float _setupVelocity = 0;
    float _customInitAlpha = 0;
    Orbit _orbit = Orbit::Parabol;
    Chasing _chase = Chasing::Free;
    Ref<Node> _targetObject;
    Vec3 _targetObjectOffset{0};
    Vec3 _targetPoint{0};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FlightStep();

    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
    Vec3 _lastPosition{0};
    Vec3 _initVelocity{0};
    State _state = State::Fly;
    bool _isFlying = false;
    float _stateEnter = 0;
    Vec3 _targetObjectLastPosition{0};
    float _parabolTheoryFlyTime_1 = 0;
    float _timescale = 1;
    float _stickDuration = STICK_DURATION_DEFAULT;
    bool _isInPool = true;
    bool _hasSplashed = false;

    FIELDS(Projectile, _collider, _rigidbody)
};

} // namespace ostrabay

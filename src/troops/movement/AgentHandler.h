// A troop's walking on the navigation mesh: to a point or after a target, with slope speeds, ordered turns while it
// stands, walking backwards, a stuck check and an arrival event.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/navigation/NavPath.h"
#include "troops/troop/Key.h"

namespace ostrabay {

class NavMeshAgent;
class Node;
class Troop;

class AgentHandler {
public:
    enum class State { Idle = 0, Position = 1, Target = 2 };

    static constexpr float YDistanceConsiderSlope = 0.5f;       // Metres between the path's first two corners.
    static constexpr float StuckCheckPositionThreshold = 0.01f; // A squared distance: 0.1 m.
    static constexpr float StuckTimeThreshold = 3;              // Seconds of game time.

    // Speeds, turning and acceleration are drawn at the first set-up, and the speeds again whenever the move speed
    // changes; every life walks at its own move speed.
    void Setup(Troop& troop, NavMeshAgent& agent, Key troopKey);

    // Each command does nothing for a key that is not the troop's.
    // A stop range of 0 keeps the template's stopping distance.
    void MoveToPosition(Key troopKey, Vec3 position, float stopRange);
    void MoveToTarget(Key troopKey, Node& target, float stopRange);
    void Stop(Key troopKey);
    void WarpToPosition(Key key, Vec3 position);
    void WarpToRotation(Key key, Vec3 forward);
    // A turn carried out while the troop stands.
    void SetForward(Vec3 newDirection, Key key);
    void SetMoveBackward(Key key, bool isBackwarding, float backwardSpeed);

    void OnUpdate(bool allowHeavyTask);
    void OnMoveSpeedStatChanged();

    bool isMoving() const { return _state != State::Idle; }
    State state() const { return _state; }
    bool isStucking() const { return _isStucking; }
    float defaultStopRange() const { return _defaultStopRange; }
    float speed() const { return _speed; }
    float upSpeed() const { return _upSpeed; }
    float downSpeed() const { return _downSpeed; }
    Vec3 velocity() const;
    NavPath path() const;

    Signal<> onReachDestination;

private:
    void ApplySpeeds();
    void StartMove();
    void StopMove();
    void Arrive();
    void ApplySlope();
    void CheckStuck();
    void Turn();

    Owner<Troop> _troop = nullptr;
    Key _troopKey;
    Ref<NavMeshAgent> _agent;
    float _defaultStopRange = 0;
    bool _setupOnce = false;
    float _speed = 0;
    float _upSpeed = 0;
    float _downSpeed = 0;
    float _targetSpeed = 0;
    float _speedRoll = 1; // Of the move speed, on level ground, uphill and downhill.
    float _upSpeedRoll = 1;
    float _downSpeedRoll = 1;
    bool _rotatingOnCommand = false;
    Quat _targetRotation{1, 0, 0, 0};
    bool _isStucking = false;
    Vec3 _stuckCheckLastPosition{};
    float _stuckCheckLastTimeInThatPosition = 0;
    Ref<Node> _target;
    bool _isBackwarding = false;
    State _state = State::Idle;
};

} // namespace ostrabay

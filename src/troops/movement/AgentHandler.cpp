/*
 * Drives a troop's NavMeshAgent through a small state machine: idle, walking to a point, or
 * following a node. Commands carrying the troop's key set the state and the agent's destination,
 * and OnUpdate then tests for arrival, refreshes a moving target, picks the slope speed and
 * watches for a stuck troop. Ordered turns wait until the troop stands. Setup has to run before
 * the commands, since they use the troop and agent it stores. Work that costs more, such as
 * setting a new path or the stuck check, is done only on updates that allow heavy tasks.
 */
#include "troops/movement/AgentHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

namespace {

// Two rotations whose dot product exceeds this are about 0.16 degrees apart or less, which counts
// as facing the target.
constexpr float TurnDoneDot = 0.999999f;

} // namespace

void AgentHandler::Setup(Troop& troop, NavMeshAgent& agent, Key troopKey) {
    _troop = &troop;
    _agent = &agent;
    _troopKey = troopKey;
    // The exchange returns the old flag, so this block runs in the first life only and the random
    // turning speed drawn here stays with the troop in later lives.
    if (!std::exchange(_setupOnce, true)) {
        // Read before a move command can overwrite the agent's stopping distance; MoveToPosition
        // falls back on this value.
        _defaultStopRange = agent.stoppingDistance();
        OnMoveSpeedStatChanged();
        const Vec2 angular = troop.Stat().AngularSpeedRange();
        agent.SetAngularSpeed(Random::Range(angular.x, angular.y));
        agent.SetAcceleration(troop.Stat().Acceleration());
    }
    _state = State::Idle;
    _target = nullptr;
    _rotatingOnCommand = false;
    // Must be cleared before ApplySpeeds at the end, which would otherwise leave the agent at its
    // old backward speed.
    _isBackwarding = false;
    _isStucking = false;
    agent.SetUpdateRotation(true);
    troop.StatV2().GetStat(StatID::MoveSpeed).onRuntimeChanged.Add(&troop, [this] { OnMoveSpeedStatChanged(); });
    // A new life keeps the troop's own pace, at the move speed of this life.
    ApplySpeeds();
}

// Draws new rolls and applies them. The three ranges do not overlap, so for a positive move speed
// uphill is slower than level ground and downhill is faster.
void AgentHandler::OnMoveSpeedStatChanged() {
    _speedRoll = Random::Range(0.95f, 1.05f);
    _upSpeedRoll = Random::Range(0.75f, 0.85f);
    _downSpeedRoll = Random::Range(1.25f, 1.35f);
    ApplySpeeds();
}

// Derives the speeds from the current stat without drawing again. With a move speed of 4 and rolls
// of 1.02, 0.8 and 1.3, the troop walks at 4.08 on the level, 3.2 uphill and 5.2 downhill.
void AgentHandler::ApplySpeeds() {
    const float m = _troop->StatV2().Used(StatID::MoveSpeed);
    _speed = m * _speedRoll;
    _upSpeed = m * _upSpeedRoll;
    _downSpeed = m * _downSpeedRoll;
    _targetSpeed = _speed;
    // While walking backwards the agent keeps the speed that SetMoveBackward gave it.
    _agent->SetSpeed(_isBackwarding ? _agent->speed() : _speed);
}

void AgentHandler::MoveToPosition(Key troopKey, Vec3 position, float stopRange) {
    if (troopKey != _troopKey)
        return;
    // Ending the old move first drops its path and target; no arrival event is raised for it.
    if (isMoving())
        StopMove();
    _state = State::Position;
    _agent->SetStoppingDistance(stopRange == 0 ? _defaultStopRange : stopRange);
    _agent->SetDestination(position);
    StartMove();
}

void AgentHandler::MoveToTarget(Key troopKey, Node& target, float stopRange) {
    if (troopKey != _troopKey)
        return;
    if (isMoving())
        StopMove();
    _state = State::Target;
    _target = &target;
    _agent->SetStoppingDistance(stopRange);
    _agent->SetDestination(target.position());
    StartMove();
}

void AgentHandler::Stop(Key troopKey) {
    if (troopKey == _troopKey && isMoving())
        StopMove();
}

// Restarts the stuck check from the present place and time, so time spent standing before the move
// does not count.
void AgentHandler::StartMove() {
    if (_agent->isOnNavMesh())
        _agent->SetStopped(false);
    _isStucking = false;
    _stuckCheckLastPosition = _troop->Position();
    _stuckCheckLastTimeInThatPosition = Time::stageTime();
}

// The state and target are cleared before the mesh test, so the troop counts as idle even when the
// agent is off the mesh and its path can't be reset.
void AgentHandler::StopMove() {
    _state = State::Idle;
    _target = nullptr;
    if (!_agent->isOnNavMesh()) {
        Log::Error("StopMove error. Agent {0} not on NavMesh", _troop->node().name());
        return;
    }
    _agent->ResetPath();
    _agent->SetStopped(true);
}

// The move is ended before the event is raised, so a listener may order the next move without
// having it cancelled here.
void AgentHandler::Arrive() {
    StopMove();
    onReachDestination();
}

void AgentHandler::WarpToPosition(Key key, Vec3 position) {
    if (key == _troopKey)
        _agent->Warp(position);
}

void AgentHandler::WarpToRotation(Key key, Vec3 forward) {
    if (key != _troopKey)
        return;
    // SetForward stores the flattened rotation and the node is then snapped to it. The turn flag
    // stays set until the next standing update finds the rotation reached.
    SetForward(forward, key);
    if (_rotatingOnCommand)
        _troop->node().SetRotation(_targetRotation);
}

// Only the heading on the ground is kept. A zero or purely vertical direction, such as (0, 1, 0),
// has no heading and leaves an earlier order in place.
void AgentHandler::SetForward(Vec3 newDirection, Key key) {
    if (key != _troopKey || glm::dot(newDirection, newDirection) < 1e-10f)
        return;
    const Vec3 flat{newDirection.x, 0, newDirection.z};
    if (glm::dot(flat, flat) < 1e-10f)
        return;
    _targetRotation = Math::LookRotation(Math::Normalized(flat));
    _rotatingOnCommand = true;
}

void AgentHandler::SetMoveBackward(Key key, bool isBackwarding, float backwardSpeed) {
    if (key != _troopKey)
        return;
    _isBackwarding = isBackwarding;
    // The agent must not turn the troop towards its walking direction while it backs away, so its
    // own rotation is switched off for that time.
    if (_agent->updateRotation() == isBackwarding)
        _agent->SetUpdateRotation(!isBackwarding);
    const float speed = isBackwarding ? backwardSpeed : _speed;
    if (_agent->speed() != speed)
        _agent->SetSpeed(speed);
}

void AgentHandler::OnUpdate(bool allowHeavyTask) {
    if (!_agent || !_agent->enabled())
        return;
    if (isMoving() && _agent->isOnNavMesh()) {
        if (_state == State::Position && _agent->remainingDistance() <= _agent->stoppingDistance())
            Arrive();
        if (_state == State::Target) {
            Node* target = _target.get();
            // The destination may lag behind a moving target between heavy updates, so arrival is
            // judged by the live straight distance. A target that no longer exists also ends the
            // move as an arrival.
            if (!target || glm::distance(_troop->Position(), target->position()) <= _agent->stoppingDistance())
                Arrive();
            else if (allowHeavyTask)
                _agent->SetDestination(target->position());
        }
        // Tested again because Arrive may have ended the move. Walking backwards keeps its ordered
        // speed, so slopes are ignored then.
        if (isMoving() && !_isBackwarding)
            ApplySlope();
    }
    if (allowHeavyTask && isMoving() && !_isStucking)
        CheckStuck();
    if (!isMoving() && _rotatingOnCommand)
        Turn();
}

// Compares the heights of the path's first two corners: from 2.0 to 1.4 the drop of 0.6 exceeds
// 0.5 and selects the downhill speed, while a drop of 0.4 keeps the level speed. A path with fewer
// than two corners leaves the speed alone.
void AgentHandler::ApplySlope() {
    const NavPath current = _agent->path();
    if (current.corners.size() < 2)
        return;
    const float y0 = current.corners[0].y;
    const float y1 = current.corners[1].y;
    _targetSpeed = y0 > y1 + YDistanceConsiderSlope ? _downSpeed : y1 > y0 + YDistanceConsiderSlope ? _upSpeed : _speed;
    if (_agent->speed() != _targetSpeed)
        _agent->SetSpeed(_targetSpeed);
}

// The reference point moves only after a shift of at least 0.1 m, so slow progress adds up across
// checks. Once set, the flag holds until the next move starts or the troop is set up again.
void AgentHandler::CheckStuck() {
    const Vec3 position = _troop->Position();
    const Vec3 moved = position - _stuckCheckLastPosition;
    if (glm::dot(moved, moved) >= StuckCheckPositionThreshold) {
        _stuckCheckLastPosition = position;
        _stuckCheckLastTimeInThatPosition = Time::stageTime();
    } else if (Time::stageTime() - _stuckCheckLastTimeInThatPosition >= StuckTimeThreshold) {
        Log::Info("Troop {0} got stuck", _troop->node().name());
        _isStucking = true;
    }
}

void AgentHandler::Turn() {
    Node& node = _troop->node();
    // A quaternion and its negative describe the same rotation, so the absolute value yields the
    // shorter angle.
    const float dot = std::abs(glm::dot(node.rotation(), _targetRotation));
    if (dot > TurnDoneDot) {
        _rotatingOnCommand = false;
        return;
    }
    // Converts the dot product into degrees: 0.7071 gives 90. At 180 degrees per second and a 0.02
    // s frame the step is 3.6 degrees, so the slerp fraction is 0.04. The early return above keeps
    // the divisor away from zero.
    const float angle = glm::degrees(2 * std::acos(std::min(dot, 1.f)));
    node.SetRotation(Math::Slerp(node.rotation(), _targetRotation,
                                 std::min(1.f, _agent->angularSpeed() * Time::deltaTime() / angle)));
}

Vec3 AgentHandler::velocity() const {
    return _agent ? _agent->velocity() : Vec3{};
}

NavPath AgentHandler::path() const {
    return _agent ? _agent->path() : NavPath{};
}

} // namespace ostrabay

/*
 * Keeps a troop's states, of which at most one is current, and passes that state's requests on to
 * the troop together with the troop's key. Setup must come first: it stores the troop and key that
 * the other methods read, then lets OnSetup add the states. TransitionTo exits the old state and
 * enters the new one, and OnUpdate drives whichever is current. The remaining methods are tools
 * for the states: tests of whether a target can be struck, the choice and running of a step back,
 * and the pace animation. Their waits are kept as deadlines in stage time.
 */
#include "troops/fsm/Brain.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "troops/fsm/State.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"

#include <algorithm>

namespace ostrabay {

namespace {

constexpr int ForcedShotsBeforeBlock = 3;
constexpr char MapLayer[] = "Map";
// At or below this length the direction is left at zero instead of dividing by almost nothing.
constexpr float MinBackwardLength = 1e-5f;
// Squared, to be compared with a dot product: it stands for a move of 0.00001 metres.
constexpr float MinMovedSquared = 1e-10f;
constexpr float MinBackwardStep = 0.5f;       // Metres: a shorter step is no step.
constexpr float WalkableSearchDistance = 100; // Metres.

constexpr float ExtraBlockSeconds = 3;

bool SameInjectData(const std::any& a, const std::any& b) {
    // Data is compared only when there is none: any given data counts as new.
    return !a.has_value() && !b.has_value();
}

} // namespace

Brain::~Brain() = default;

// The test for a current state matters: without one InState is false, and its negation alone would
// allow a cast before the first transition.
bool Brain::IsFreeToCastSkill() const {
    return currentState() && !InState({EState::Skill, EState::Item, EState::Passive, EState::Die});
}

void Brain::Setup(Troop& troop, Key troopKey) {
    _troop = &troop;
    _troopKey = troopKey;
    // The lowest float means no hold on ranged shots. OnSetup comes last because AddState hands
    // _troopKey on to the states.
    _rangeUnitPassThisTimeToAllowCheckMapBlock = std::numeric_limits<float>::lowest();
    OnSetup();
}

void Brain::OnUpdate(bool frequencyAllow) {
    if (State* current = currentState())
        current->Update(_troopKey, frequencyAllow);
}

void Brain::TransitionTo(EState nextEState, int nextSubState, bool isInit, std::any injectData) {
    // Searched from the back, so of two states with the same EState the one added last is taken.
    // StateOf goes the other way and returns the first that matches its type.
    const auto found = std::ranges::find_if(_allStates.rbegin(), _allStates.rend(),
                                            [&](const auto& state) { return state->eState() == nextEState; });
    if (found == _allStates.rend()) {
        Log::Error("TransitionTo {0} fail!", nextEState);
        return;
    }
    TransitionTo(**found, nextSubState, isInit, std::move(injectData));
}

void Brain::TransitionTo(State& nextState, int nextSubState, bool isInit, std::any injectData) {
    const auto place = std::ranges::find_if(_allStates, [&](const auto& state) { return state.get() == &nextState; });
    if (place == _allStates.end()) {
        Log::Error("TransitionTo {0}: not a state of this brain", nextState.eState());
        return;
    }
    State* current = currentState();
    // Asking again for the same state and sub-state is ignored unless isInit is set or either
    // request carries data; then the state is exited and entered afresh.
    if (!isInit && &nextState == current && nextSubState == _currentSubState &&
        SameInjectData(injectData, _currentInjectData))
        return;
    _last = _current;
    _lastSubState = _currentSubState;
    // Exit runs while the old state is still current, so requests it makes on leaving are not
    // dropped.
    if (current && current->troopKey() == _troopKey)
        current->Exit(_troopKey);
    // Set before Enter, since the new state's animation and move requests are refused until it is
    // current.
    _current = static_cast<int>(place - _allStates.begin());
    _currentInjectData = injectData;
    _currentSubState = nextSubState;
    // The entry may itself transition on; this brain then already stands in that later state.
    nextState.Enter(_troopKey, nextSubState, std::move(injectData));
    _inhouseAnim = AnimGroup::None;
}

bool Brain::InState(EState compareState) const {
    const State* current = currentState();
    return current && current->eState() == compareState;
}

bool Brain::InState(EState compareState, int compareSubState) const {
    return InState(compareState) && _currentSubState == compareSubState;
}

bool Brain::InState(EState compareState, std::initializer_list<int> compareSubstates) const {
    return InState(compareState) && std::ranges::find(compareSubstates, _currentSubState) != compareSubstates.end();
}

bool Brain::InState(std::initializer_list<EState> compareStates) const {
    const State* current = currentState();
    return current && std::ranges::find(compareStates, current->eState()) != compareStates.end();
}

void Brain::RequestChangeAnim(const State& requestingState, AnimGroup animGroup) {
    if (&requestingState != currentState())
        return;
    _defaultAnim = animGroup;
    _troop->RequestChangeAnim(animGroup, _troopKey);
}

void Brain::RequestChangeInhouseAnim(const State& requestingState, AnimGroup animGroup) {
    if (&requestingState != currentState())
        return;
    _inhouseAnim = animGroup;
    _troop->RequestChangeAnim(animGroup, _troopKey);
}

void Brain::RequestChangeMoveMethod(const State& requestingState, MoveMethod moveMethod) {
    if (&requestingState != currentState())
        return;
    _moveMethod = moveMethod;
    _troop->RequestChangeMoveMethod(_troopKey, moveMethod);
}

// The third hit sets the deadline and restarts the count. With an attack delay of 1.5 seconds, a
// third hit at stage time 10 holds shots back until 14.5.
void Brain::OnForceProjectileHitMap() {
    if (++_nForceProjectileHitMap < ForcedShotsBeforeBlock)
        return;
    _rangeUnitPassThisTimeToAllowCheckMapBlock = Time::stageTime() + _troop->Stat().AttackDelay() + ExtraBlockSeconds;
    _nForceProjectileHitMap = 0;
}

bool Brain::RangeUnitMayCheckMapBlock() const {
    return Time::stageTime() >= _rangeUnitPassThisTimeToAllowCheckMapBlock;
}

bool Brain::RangeUnitIsTargetNotBlockedByMap(Vec3 source, Troop& target) const {
    const auto& query = Shared<TroopWorld>().arc;
    // With no arc query set, or while shots are held back, the target counts as blocked.
    if (!RangeUnitMayCheckMapBlock() || !query)
        return false;
    const TroopWorld::Arc arc = query(source, target);
    if (!arc.reachable)
        return false;
    const LayerMask map = Layers::GetMask({MapLayer});
    // The arc is tested as two straight lines, source to top and top to end. A line of zero length
    // counts as clear, which also avoids dividing by zero.
    const auto blocked = [map](Vec3 from, Vec3 to) {
        const float length = glm::distance(from, to);
        return length > 0 && Physics::Raycast({from, (to - from) / length}, length, map).has_value();
    };
    return !blocked(source, arc.top) && !blocked(arc.top, arc.end);
}

float Brain::AttackReach(const Troop& /*target*/) const {
    return _troop->RealtimeStat().rangeAttack();
}

bool Brain::CanKeepAttacking(Troop& target) const {
    // A target standing exactly at the reach is already out of it.
    if (!target.IsTargetable() || glm::distance(_troop->Position(), target.Position()) >= AttackReach(target))
        return false;
    // Only ranged troops pay for the arc and its raycasts; for the others being targetable and
    // near is enough.
    if (_troop->Stat().ExtraAI().scanType() != ScanType::Range)
        return true;
    return RangeUnitIsTargetNotBlockedByMap(_troop->LeftHandPosition(), target);
}

// Steps away from the centre of the targetable enemies in range, as far as the agent covers in one
// attack delay. With the troop at x 0 and enemies at 2 and 4, the centre is 3 and the direction
// -1; at speed 3 and a delay of 0.5 the point is x -1.5, before it is moved to walkable ground.
std::optional<Vec3> Brain::BackwardPoint() const {
    const TroopSide* enemies = _troop->Side().Opponent();
    if (!enemies)
        return std::nullopt;
    const float range = _troop->Stat().ExtraAI().backwardHunterRange();
    Vec3 sum{};
    int count = 0;
    for (Troop* enemy : enemies->Troops())
        if (enemy && enemy->IsTargetable() && glm::distance(enemy->Position(), _troop->Position()) <= range) {
            sum += enemy->Position();
            ++count;
        }
    if (count == 0)
        return std::nullopt;
    const Vec3 away = _troop->Position() - sum / static_cast<float>(count);
    const float length = glm::length(away);
    const Vec3 direction = length > MinBackwardLength ? away / length : Vec3{};
    const float speed = _troop->agentHandler().speed();
    const Vec3 point = NavMeshUtil::GetNearestWalkable(
        _troop->Position() + direction * speed * _troop->Stat().AttackDelay(), WalkableSearchDistance);
    // Measured after the move to walkable ground, so a troop with its back to an edge may get no
    // step at all.
    if (glm::distance(point, _troop->Position()) <= MinBackwardStep)
        return std::nullopt;
    return point;
}

void Brain::ResetInhouseAnim() {
    // Run is taken as already shown, so the first check requests an animation only if the agent is
    // slower than that.
    _moveState = MoveState::Run;
    _nextInhouseCheck = Time::stageTime() + CheckInhouseAnimPeriod;
}

void Brain::UpdateInhouseAnim(const State& requestingState) {
    if (Time::stageTime() < _nextInhouseCheck)
        return;
    _nextInhouseCheck = Time::stageTime() + CheckInhouseAnimPeriod;
    const float speed = glm::length(_troop->agentHandler().velocity());
    const TroopStatMoveConfig& move = _troop->Stat().move();
    // Both thresholds belong to the slower pace: with 0.1 and 2, a speed of 0.1 is Idle, 2 is Walk
    // and 2.1 is Run.
    const MoveState next = speed <= move.idleThreshold()   ? MoveState::Idle
                           : speed <= move.walkThreshold() ? MoveState::Walk
                                                           : MoveState::Run;
    if (next == _moveState)
        return;
    _moveState = next;
    RequestChangeInhouseAnim(requestingState, next == MoveState::Idle   ? AnimGroup::Idle
                                              : next == MoveState::Walk ? AnimGroup::Walk
                                                                        : AnimGroup::Run);
}

void Brain::StartBackward(Vec3 point) {
    Troop& troop = *_troop;
    troop.RequestMoveAgent(_troopKey, point, 0);
    troop.RequestRotationTo(troop.Position() - point, _troopKey);
    troop.RequestSetBackwardMode(_troopKey, true, troop.Stat().ExtraAI().backwardSpeed());
    // The same attack delay sized the step in BackwardPoint.
    _backwardRelease = Time::stageTime() + troop.Stat().AttackDelay();
    _backwardNoted = troop.Position();
}

bool Brain::UpdateBackward(bool allowHeavyTask) {
    if (!allowHeavyTask)
        return false;
    if (Time::stageTime() > _backwardRelease)
        return true;
    // The path may bend, so the troop is turned against the way it really moved since the last
    // note. Tiny moves are left to add up, as they give no usable direction.
    const Vec3 moved = _troop->Position() - _backwardNoted;
    if (glm::dot(moved, moved) >= MinMovedSquared) {
        _troop->RequestRotationTo(_backwardNoted - _troop->Position(), _troopKey);
        _backwardNoted = _troop->Position();
    }
    return false;
}

// UpdateBackward only reports the end, so the state has to call this to leave backward mode.
void Brain::StopBackward() {
    _troop->RequestSetBackwardMode(_troopKey, false, 0);
}

} // namespace ostrabay

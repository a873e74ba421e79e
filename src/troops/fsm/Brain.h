// A troop's finite state machine: it decides what the troop does next and drives it through key-guarded requests.
#pragma once

#include "engine/core/Ref.h"
#include "troops/fsm/EState.h"
#include "troops/fsm/State.h"
#include "troops/troop/Key.h"
#include "troops/troop/TroopEnums.h"

#include "engine/core/Math.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ostrabay {

class AttackInfo;
class Troop;
class AttackEffectUnit;

class Brain {
public:
    virtual ~Brain();
    Brain() = default;
    Brain(const Brain&) = delete;
    Brain& operator=(const Brain&) = delete;

    // Called by the troop's set-up; the concrete brain builds its states in `OnSetup`.
    void Setup(Troop& troop, Key troopKey);
    void OnUpdate(bool frequencyAllow);

    void TransitionTo(EState nextEState, int nextSubState = 0, bool isInit = false, std::any injectData = {});
    void TransitionTo(State& nextState, int nextSubState = 0, bool isInit = false, std::any injectData = {});

    bool InState(EState compareState) const;
    bool InState(EState compareState, int compareSubState) const;
    bool InState(EState compareState, std::initializer_list<int> compareSubstates) const;
    bool InState(std::initializer_list<EState> compareStates) const;

    // Only the current state may request; a request of another is dropped.
    void RequestChangeAnim(const State& requestingState, AnimGroup animGroup);
    void RequestChangeInhouseAnim(const State& requestingState, AnimGroup animGroup);
    void RequestChangeMoveMethod(const State& requestingState, MoveMethod moveMethod);

    // After three of the troop's forced shots hit the map, it takes every target as blocked for a while.
    void OnForceProjectileHitMap();
    // Whether a ranged troop may shoot now, before its path test.
    bool RangeUnitMayCheckMapBlock() const;
    // Whether a throw from `source` reaches `target` without striking the map on the way up or down.
    bool RangeUnitIsTargetNotBlockedByMap(Vec3 source, Troop& target) const;
    // The target can still be fought: targetable, within reach and, for ranged units, not behind the map.
    bool CanKeepAttacking(Troop& target) const;
    // How near the target must stand to be struck: the troop's attack range, unless its kind of brain says more.
    virtual float AttackReach(const Troop& target) const;
    // Where to step back to after an attack, away from the enemies close by; none to stand still.
    std::optional<Vec3> BackwardPoint() const;

    // The Run states show idle, walk or run by how fast the agent goes, looked at four times a second.
    static constexpr float CheckInhouseAnimPeriod = 0.25f;
    void ResetInhouseAnim();
    void UpdateInhouseAnim(const State& requestingState);
    MoveState moveState() const { return _moveState; }

    // Walking backwards to `point` after an attack, facing away from it, until the attack delay has passed.
    void StartBackward(Vec3 point);
    // True once the step back is over; the state then handles it as an arrival.
    bool UpdateBackward(bool allowHeavyTask);
    void StopBackward();

    // Whether the troop may begin a skill now: not knocked about, casting, using an item or dying.
    virtual bool IsFreeToCastSkill() const;

    virtual void OnStartDie() {}
    virtual void OnTakeAttackEffect(const AttackEffectUnit& /*attackEffect*/, Troop* /*attacker*/) {}
    virtual void OnRigidbodyStop() {}
    virtual void OnSkillStart() {}
    virtual void OnSkillStop() {}
    virtual void OnTakeDamageAndEffectDone(const AttackInfo* /*attackInfo*/) {}

    Troop& troop() const { return *_troop; }
    const Key& troopKey() const { return _troopKey; }
    State* currentState() const { return StateAt(_current); }
    int currentSubState() const { return _currentSubState; }
    State* lastState() const { return StateAt(_last); }
    AnimGroup defaultAnim() const { return _defaultAnim; }
    AnimGroup inhouseAnim() const { return _inhouseAnim; }
    MoveMethod moveMethod() const { return _moveMethod; }

protected:
    virtual void OnSetup() {}
    // Takes ownership of a state and sets it up; states are searched in the order they were added.
    template <class T, class... Args>
    T& AddState(Args&&... args) {
        auto state = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *state;
        _allStates.push_back(std::move(state));
        static_cast<State&>(added).Setup(*this, _troopKey);
        return added;
    }

    // The first state of kind T that this brain added, found afresh.
    template <class T>
    T& StateOf() const {
        for (const std::unique_ptr<State>& state : _allStates)
            if (T* found = dynamic_cast<T*>(state.get()))
                return *found;
        throw std::logic_error("the brain has no such state");
    }

private:
    Owner<Troop> _troop = nullptr;
    Key _troopKey;
    State* StateAt(int place) const { return place < 0 ? nullptr : _allStates[static_cast<size_t>(place)].get(); }

    int _current = -1; // The current state's place among `_allStates`, or -1.
    int _currentSubState = 0;
    std::any _currentInjectData;
    int _last = -1;
    int _lastSubState = 0;
    AnimGroup _defaultAnim = AnimGroup::None;
    AnimGroup _inhouseAnim = AnimGroup::None;
    MoveMethod _moveMethod = MoveMethod::None;
    std::vector<std::unique_ptr<State>> _allStates;
    float _rangeUnitPassThisTimeToAllowCheckMapBlock = std::numeric_limits<float>::lowest();
    int _nForceProjectileHitMap = 0;
    MoveState _moveState = MoveState::Run;
    float _nextInhouseCheck = std::numeric_limits<float>::lowest();
    float _backwardRelease = 0;
    Vec3 _backwardNoted{};
};

} // namespace ostrabay

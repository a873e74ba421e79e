// One state of a troop's brain: what the troop does while it is current, with an integer sub-state.
#pragma once

#include "engine/core/Ref.h"
#include "troops/fsm/EState.h"
#include "troops/troop/Key.h"
#include "troops/troop/TroopEnums.h"

#include <any>
#include <limits>
#include <vector>

namespace ostrabay {

class Brain;
class Troop;

class State {
public:
    virtual ~State() = default;
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void Setup(Brain& brain, Key troopKey);

    // Each does nothing for a key that is not the troop's.
    void Enter(Key key, int subState, std::any injectData);
    void Update(Key key, bool frequencyAllow);
    void Exit(Key key);

    EState eState() const { return _eState; }
    int subState() const { return _subState; }
    const Key& troopKey() const { return _troopKey; }

protected:
    virtual void OnSetup() {}
    virtual void OnApplyInjectData(const std::any& /*injectData*/) {}
    virtual void OnEnter() {}
    // Scans and path tests only when `allowHeavyTask`; it is always set in the frame the state was entered.
    virtual void OnUpdate(bool /*allowHeavyTask*/) {}
    virtual void OnExit() {}
    // The move method of a sub-state; a raider's also depends on whether it is on its boat.
    virtual MoveMethod MoveMethodFor(int subState) const;

    Brain& brain() const { return *_brain; }
    Troop& troop() const;

    EState _eState = EState::Idle;
    std::vector<AnimGroup> _subStateToAnims;        // One per sub-state.
    std::vector<MoveMethod> _subStateToMoveMethods; // One per sub-state.

private:
    Owner<Brain> _brain = nullptr;
    Key _troopKey;
    int _subState = 0;
    int _enterFramestamp = std::numeric_limits<int>::min();
};

} // namespace ostrabay

/*
 * Guards a state's entry, update and exit with the troop's key and turns a sub-state into
 * animation and move requests to the brain. Setup must run before these, as it supplies the brain
 * and key; subclasses act through the On... hooks.
 */
#include "troops/fsm/State.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "troops/fsm/Brain.h"

namespace ostrabay {

void State::Setup(Brain& brain, Key troopKey) {
    _brain = &brain;
    _troopKey = troopKey;
    _enterFramestamp = std::numeric_limits<int>::min();
    OnSetup();
}

Troop& State::troop() const {
    return _brain->troop();
}

// A sub-state outside the table yields None, which Enter takes as no change.
MoveMethod State::MoveMethodFor(int subState) const {
    return subState >= 0 && subState < std::ssize(_subStateToMoveMethods) ? _subStateToMoveMethods[subState]
                                                                          : MoveMethod::None;
}

void State::Enter(Key key, int subState, std::any injectData) {
    if (key != _troopKey)
        return;
    // Entering the same sub-state twice in one frame without data is logged, yet the entry goes
    // on.
    if (_enterFramestamp == Time::frameCount() && _subState == subState && !injectData.has_value())
        Log::Error("Loop state detected");
    if (subState >= 0 && subState < std::ssize(_subStateToAnims))
        _brain->RequestChangeAnim(*this, _subStateToAnims[subState]);
    if (const MoveMethod method = MoveMethodFor(subState); method != MoveMethod::None)
        _brain->RequestChangeMoveMethod(*this, method);
    _subState = subState;
    if (injectData.has_value())
        OnApplyInjectData(injectData);
    // Stamped before OnEnter, so a transition made there back into this state is noticed. Data is
    // applied earlier still, so OnEnter can use it.
    _enterFramestamp = Time::frameCount();
    OnEnter();
}

void State::Update(Key key, bool frequencyAllow) {
    if (key != _troopKey)
        return;
    OnUpdate(frequencyAllow || _enterFramestamp == Time::frameCount());
}

void State::Exit(Key key) {
    if (key == _troopKey)
        OnExit();
}

} // namespace ostrabay

/*
 * Times the stun and then asks the brain for a decision. The other sub-states have no timer here:
 * the brain ends them when the body stops or the get-up clip ends.
 */
#include "troops/brains/defender/DefenderPassive.h"

#include "engine/core/Time.h"
#include "troops/brains/defender/DefenderBrain.h"

namespace ostrabay {

void DefenderPassive::OnSetup() {
    _eState = EState::Passive;
    _subStateToAnims = {AnimGroup::PushBack, AnimGroup::Stun, AnimGroup::Fly, AnimGroup::GetUp};
    _subStateToMoveMethods = {MoveMethod::Rigidbody, MoveMethod::Agent, MoveMethod::Rigidbody, MoveMethod::Agent};
}

DefenderBrain& DefenderPassive::defenderBrain() const {
    return static_cast<DefenderBrain&>(brain());
}

void DefenderPassive::OnApplyInjectData(const std::any& injectData) {
    // The duration must be injected as a float and be stored before OnEnter: 2 seconds from 50 s
    // release at 52 s.
    if (subState() == Stun)
        _stunTime = std::any_cast<float>(injectData);
}

void DefenderPassive::OnEnter() {
    if (subState() == Stun)
        _nextStunRelease = Time::stageTime() + _stunTime;
}

void DefenderPassive::OnUpdate(bool /*allowHeavyTask*/) {
    if (subState() == Stun && Time::stageTime() >= _nextStunRelease)
        defenderBrain().OnDecisionFree();
}

} // namespace ostrabay

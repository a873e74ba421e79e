/*
 * Handles the sub-states forced on a raider and ends two of them: a stun by a deadline checked on
 * every update, getting up by the animator's event. Both then ask the brain for a new decision.
 */
#include "troops/brains/raider/AttackerPassive.h"

#include "engine/core/Time.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/troop/Troop.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

void AttackerPassive::OnSetup() {
    _eState = EState::Passive;
    _subStateToAnims = {AnimGroup::PushBack, AnimGroup::Stun, AnimGroup::Fly, AnimGroup::GetUp};
    _subStateToMoveMethods = {MoveMethod::Rigidbody, MoveMethod::Agent, MoveMethod::Rigidbody, MoveMethod::Agent};
    if (TroopAnimator* animator = troop().Animator()) {
        Troop& self = troop();
        // The key taken at setup makes an event from an earlier life harmless to a reused troop.
        animator->events.getUpEnd.Add(&self, [this, &self, key = troopKey()] {
            if (self.SelfKey() == key && brain().InState(EState::Passive, AttackerBrain::PassiveGetUp))
                raiderBrain().OnDecisionFree();
        });
    }
}

void AttackerPassive::OnApplyInjectData(const std::any& injectData) {
    // The data is a length in seconds: 1.5 at stage time 20 releases at 21.5.
    if (subState() == AttackerBrain::PassiveStun)
        _nextStunRelease = Time::stageTime() + std::any_cast<float>(injectData);
}

void AttackerPassive::OnUpdate(bool /*allowHeavyTask*/) {
    if (brain().InState(EState::Passive, AttackerBrain::PassiveStun) && Time::stageTime() >= _nextStunRelease)
        raiderBrain().OnDecisionFree();
}

} // namespace ostrabay

/*
 * Sets up the standing and lying deaths, both moved manually, and reports the end of the death
 * animation to the troop with this life's key.
 */
#include "troops/brains/raider/AttackerDie.h"

#include "troops/troop/Troop.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

void AttackerDie::OnSetup() {
    _eState = EState::Die;
    _subStateToAnims = {AnimGroup::DieStand, AnimGroup::DieLie};
    _subStateToMoveMethods = {MoveMethod::Manual, MoveMethod::Manual};
    if (TroopAnimator* animator = troop().Animator()) {
        Troop& self = troop();
        animator->events.dieEnd.Add(&self, [&self, key = troopKey()] { self.OnDieAnimEnd(key); });
    }
}

} // namespace ostrabay

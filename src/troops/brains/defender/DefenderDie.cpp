/*
 * Pairs both deaths with their clips; entries follow SubState's order, Standing before Lying.
 */
#include "troops/brains/defender/DefenderDie.h"

namespace ostrabay {

void DefenderDie::OnSetup() {
    _eState = EState::Die;
    _subStateToAnims = {AnimGroup::DieStand, AnimGroup::DieLie};
    _subStateToMoveMethods = {MoveMethod::Manual, MoveMethod::Manual};
}

} // namespace ostrabay

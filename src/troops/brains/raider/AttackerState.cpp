/*
 * Gives raider states typed access to their brain and troop, and adjusts movement on the boat.
 */
#include "troops/brains/raider/AttackerState.h"

#include "troops/brains/raider/AttackerBrain.h"
#include "troops/troop/Attacker.h"

namespace ostrabay {

// The unchecked cast requires that these states belong only to an AttackerBrain.
AttackerBrain& AttackerState::raiderBrain() const {
    return static_cast<AttackerBrain&>(brain());
}

Attacker& AttackerState::raider() const {
    return raiderBrain().attacker();
}

MoveMethod AttackerState::MoveMethodFor(int subState) const {
    const MoveMethod method = State::MoveMethodFor(subState);
    // Only Agent is replaced; Rigidbody stays, so blows still move a seated raider.
    return method == MoveMethod::Agent && raiderBrain().OnBoat() ? MoveMethod::Manual : method;
}

} // namespace ostrabay

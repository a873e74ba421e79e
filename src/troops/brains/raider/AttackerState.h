// What every raider state shares: its brain seen as the raider's, and the move method that a seated raider keeps.
#pragma once

#include "troops/fsm/State.h"

namespace ostrabay {

class Attacker;
class AttackerBrain;

class AttackerState : public State {
protected:
    AttackerBrain& raiderBrain() const;
    Attacker& raider() const;
    // On its boat a raider never walks on the navigation mesh: it stands, moved only by the boat or a blow.
    MoveMethod MoveMethodFor(int subState) const override;
};

} // namespace ostrabay

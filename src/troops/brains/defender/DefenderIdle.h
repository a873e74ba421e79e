// A defender standing at its gather point, watching its area for raiders.
#pragma once

#include "troops/fsm/State.h"

namespace ostrabay {

class DefenderBrain;

class DefenderIdle : public State {
public:
    enum SubState { Idle = 0, ReadyFight = 1 };

    float delayToAttack() const { return _delayToAttack; }

protected:
    void OnSetup() override;
    void OnEnter() override;
    void OnUpdate(bool allowHeavyTask) override;

private:
    DefenderBrain& defenderBrain() const;

    float _delayToAttack = 0; // Seconds after an arrival before it may attack; drawn once a life.
};

} // namespace ostrabay

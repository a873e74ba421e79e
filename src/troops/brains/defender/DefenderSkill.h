// A commander casting its active skill; the skill ends the state.
#pragma once

#include "troops/fsm/State.h"

namespace ostrabay {

class DefenderSkill : public State {
public:
    enum SubState { Cast = 0 };

protected:
    void OnSetup() override;
    void OnEnter() override;
    void OnExit() override;
};

} // namespace ostrabay

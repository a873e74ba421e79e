// A defender falling, standing or lying; the clip's end hands the troop back to its pool.
#pragma once

#include "troops/fsm/State.h"

namespace ostrabay {

class DefenderDie : public State {
public:
    enum SubState { Standing = 0, Lying = 1 };

protected:
    void OnSetup() override;
};

} // namespace ostrabay

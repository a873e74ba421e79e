// A raider casting its active skill; its caster ends the cast.
#pragma once

#include "troops/brains/raider/AttackerState.h"

namespace ostrabay {

class AttackerSkill : public AttackerState {
protected:
    void OnSetup() override;
    void OnEnter() override;
    void OnExit() override;
};

} // namespace ostrabay

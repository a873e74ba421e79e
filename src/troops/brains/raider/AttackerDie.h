// A dying raider, falling where it stands or lying; the death clip's end returns it to its pool.
#pragma once

#include "troops/brains/raider/AttackerState.h"

namespace ostrabay {

class AttackerDie : public AttackerState {
protected:
    void OnSetup() override;
};

} // namespace ostrabay

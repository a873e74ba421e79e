// A defender knocked about: pushed, stunned, thrown and getting up.
#pragma once

#include "troops/fsm/State.h"

namespace ostrabay {

class DefenderBrain;

class DefenderPassive : public State {
public:
    enum SubState { PushBack = 0, Stun = 1, FlyBack = 2, GetUp = 3 };

protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnEnter() override;
    void OnUpdate(bool allowHeavyTask) override;

private:
    DefenderBrain& defenderBrain() const;

    float _stunTime = 0;        // Seconds.
    float _nextStunRelease = 0; // Game time.
};

} // namespace ostrabay

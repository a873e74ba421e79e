// A raider that a blow has taken over: pushed, stunned, thrown or getting up.
#pragma once

#include "troops/brains/raider/AttackerState.h"

namespace ostrabay {

class AttackerPassive : public AttackerState {
protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnUpdate(bool allowHeavyTask) override;

private:
    float _nextStunRelease = 0; // Game time.
};

} // namespace ostrabay

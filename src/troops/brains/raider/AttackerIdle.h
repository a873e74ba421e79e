// A raider standing: on its boat watching for defenders, on land with nothing to do, or at its house between two
// torches.
#pragma once

#include "battle/island/House.h"
#include "engine/core/Ref.h"
#include "troops/brains/raider/AttackerState.h"

namespace ostrabay {

class AttackerIdle : public AttackerState {
protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnEnter() override;
    void OnUpdate(bool allowHeavyTask) override;

private:
    bool DefenderInSight() const;
    // Attack a defender within attack range, run after one farther off; false when there is none.
    bool EngageTarget(float scanRange);

    Ref<House> _targetHouse;
    float _throwPeriod = 0;    // Seconds between torches.
    float _throwTimestamp = 0; // Game time of the next torch.
    bool _throwedOnce = false; // The first torch of a life comes quickly.
};

} // namespace ostrabay

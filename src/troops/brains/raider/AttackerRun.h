// A raider on the move: off its boat along the departure path, to the stand point at its house, after a defender,
// backwards after a blow, or after the cyclop it guards.
#pragma once

#include "battle/island/House.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "troops/brains/raider/AttackerState.h"

#include <vector>

namespace ostrabay {

class AttackerRun : public AttackerState {
public:
    void OnReachDestination();

protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnEnter() override;
    void OnUpdate(bool allowHeavyTask) override;
    void OnExit() override;

private:
    void OnBackwardDone();

    Ref<House> _targetHouse;
    Vec3 _houseStandPosition{0};
    bool _scanEnemyWhenRun2House = false;
    Ref<Troop> _targetEnemy;
    std::vector<Vec3> _departPath;
    Vec3 _backwardPoint{0};
    Ref<Troop> _protectCyclop;
};

} // namespace ostrabay

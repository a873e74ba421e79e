// A raider on the move: off its boat along the departure path, to the stand point at its house (holding back while
// bow defenders stand across its way), after a defender, backwards after a blow, away from a hitter and up or down a
// cliff in one jump, or after the cyclop it guards.
#pragma once

#include "battle/areas/GatherArea.h"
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
    void OnEscaped();

    Ref<House> _targetHouse;
    Vec3 _houseStandPosition{0};
    bool _scanEnemyWhenRun2House = false;
    bool _stopWhenPikeBlockWay = false; // Rolled on the way to the house.
    float _houseIdleReleaseTimestamp = 0;
    Ref<Troop> _targetEnemy;
    std::vector<Vec3> _departPath;
    Vec3 _backwardPoint{0};
    Vec3 _escapePoint{0};
    Ref<GatherArea> _jumpableArea;
    Ref<Troop> _protectCyclop;
};

} // namespace ostrabay

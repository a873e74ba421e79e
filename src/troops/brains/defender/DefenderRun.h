// A defender on its way: to its gather point, after a raider, into a house, or stepping back after an attack.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "troops/fsm/State.h"

namespace ostrabay {

class Attacker;
class DefenderBrain;
class GatherArea;
class House;

class DefenderRun : public State {
public:
    enum SubState { Gather = 0, Enemy = 1, House = 2, Backward = 3 };

    static constexpr float TooFarFromHomeHeight = 2; // Metres above or below the area's centre that end a chase.
    // Metres from its house's door within which a defender that its agent reports stuck goes in from where it stands.
    static constexpr float StuckAtDoorDistance = 3;
    // The share of its range at which a ranged defender going after a shooter stops.
    static constexpr float AnswerRangeShare = 0.5f;

    void OnReachDestination();
    Attacker* targetEnemy() const;

protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnEnter() override;
    void OnUpdate(bool allowHeavyTask) override;
    void OnExit() override;

private:
    DefenderBrain& defenderBrain() const;
    void OnHouseReached();

    Ref<GatherArea> _gatherArea;
    Vec3 _gatherAreaOffset{0};
    Ref<Attacker> _targetEnemy;
    bool _answersShooter = false; // The raider shot this defender (`DefenderBrain::AnswerShooter`).
    Ref<ostrabay::House> _retreatHouse;
    bool _canStopWhenGathering = false;
    float _stopWhenGatheringMinTime = 0; // Game time.
    Vec3 _backwardTarget{0};
    bool _houseReached = false;
};

} // namespace ostrabay

// A defender fighting a raider: one attack, then a wait of its attack delay before the next.
#pragma once

#include "engine/core/Ref.h"
#include "troops/fsm/State.h"

namespace ostrabay {

class Attacker;
class DefenderBrain;

class DefenderAttack : public State {
public:
    enum SubState { Enemy = 0, EnemyIdle = 1 };

    Attacker* targetEnemy() const;
    // The clip's hit moment and end, while Attack/Enemy is current.
    void OnAttackMid();
    void OnAttackEnd();

protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnEnter() override;
    void OnUpdate(bool allowHeavyTask) override;
    void OnExit() override;

private:
    DefenderBrain& defenderBrain() const;
    void OnEnemyIdleEnd();

    Ref<Attacker> _targetEnemy;
    float _backToAttackTime = 0; // Game time.
    bool _huntingTarget = false;
};

} // namespace ostrabay

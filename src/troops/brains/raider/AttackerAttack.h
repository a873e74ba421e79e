// A raider fighting: throwing a torch at its house, striking a defender, or waiting out the attack delay.
#pragma once

#include "battle/island/House.h"
#include "engine/core/Ref.h"
#include "troops/brains/raider/AttackerState.h"

namespace ostrabay {

class AttackerAttack : public AttackerState {
protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnEnter() override;
    void OnUpdate(bool allowHeavyTask) override;
    void OnExit() override;

private:
    void OnAttackMid();
    void OnAttackEnd();
    void OnEnemyIdleEnd();

    Ref<Troop> _targetEnemy;
    Ref<House> _targetHouse;
    float _backToAttackTime = 0; // Game time.
};

} // namespace ostrabay

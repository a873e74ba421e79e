// A troop's health: its total, taken from the Health stat, and what remains of it.
#pragma once

#include "engine/core/Ref.h"
#include "troops/troop/Key.h"

namespace ostrabay {

class Troop;

class Health {
public:
    // A new life: full health from the troop's Health stat, following that stat's buffs.
    void Setup(Troop& troop, Key key);

    // Each does nothing for a foreign key or once health has run out: the dead are not healed.
    void ReduceHealth(Key key, float amount, bool fromCriticalAttack);
    void BonusHealth(Key key, float amount);
    void ResetWhenRevive();

    bool IsRunout() const { return _remainHealth <= 0; }
    float HealthLostPercent() const;
    float TotalHealth() const { return _totalHealth; }
    float RemainHealth() const { return _remainHealth; }
    float HealthScale() const { return _healthScale; }

private:
    void OnHealthTotalChanged();
    void Changed(float change, bool fromCritical, bool fromRevive);

    Owner<Troop> _troop = nullptr;
    float _totalHealth = 0;
    float _remainHealth = 0;
    float _healthScale = 0;
    Key _troopKey;
};

} // namespace ostrabay

// The chances of a battle's chests.
#pragma once

#include "engine/core/Fields.h"

namespace ostrabay::Roguelike {

struct RoguelikeChestConfig {
    float _eliteChest3Or5Rate = 0.8f;             // An elite chest holds 3 boons, else 5.
    float _attackerDieDropInWaveChestRate = 0.1f; // Rolled at each wave start.
    float _exchangeRate = 0.4f;                   // The exchange after wave index 16.

    float EliteChest3Or5Rate() const { return _eliteChest3Or5Rate; }
    float AttackerDieDropInWaveChestRate() const { return _attackerDieDropInWaveChestRate; }
    float ExchangeRate() const { return _exchangeRate; }

    FIELDS(RoguelikeChestConfig, _eliteChest3Or5Rate, _attackerDieDropInWaveChestRate, _exchangeRate)
};

} // namespace ostrabay::Roguelike

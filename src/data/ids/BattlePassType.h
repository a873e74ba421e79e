#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A pass that advances by experience.
ENUM(BattlePassType, Normal = 0, EventStamina = 1, EventHero = 2, EventHero2 = 3);

// A pass whose levels are bought one by one.
ENUM(IAPPassType, EventHero = 0, EventHero2 = 1);

} // namespace ostrabay

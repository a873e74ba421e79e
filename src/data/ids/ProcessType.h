#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A track of milestones. Its name is also the analytics source of its claims.
ENUM(ProcessType, DailyQuest = 0, WeeklyQuest = 1, EventStamina = 2, EventStaminaGacha = 3, EventHalloweenGacha = 4,
     EventHalloweenVipCoin = 5, EventChristmasGacha = 6, EventChristmasVipCoin = 7);

} // namespace ostrabay

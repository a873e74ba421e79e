#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// How good a roguelike boon is: the number of extra ranks that it gives.
ENUM(BoonRarity, Normal = 0, Great = 1, Jackpot = 2);

} // namespace ostrabay

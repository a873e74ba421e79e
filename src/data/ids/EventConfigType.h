#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The kind of a live event in the event calendar.
ENUM(EventConfigType, None = 0, BattlePass = 1, EventHero = 2, BossRaid = 3, Halloween = 4, Rolling = 5, LoopOffer = 6,
     Stamina = 7, EventHero2 = 8, Christmas = 9);

} // namespace ostrabay

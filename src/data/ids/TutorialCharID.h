#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A speaker of tutorial messages.
ENUM(TutorialCharID, Mimir = 0, BowA = 1, SpearA = 2, ShieldD = 3, E1_BruteA = 4, B1_DualWielderA = 5);

} // namespace ostrabay

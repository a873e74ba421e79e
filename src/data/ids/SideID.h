#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The side that a troop fights on.
ENUM(SideID, Defense = 0, Attack = 1);

} // namespace ostrabay

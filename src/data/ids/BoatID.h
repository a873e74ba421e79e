#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The size class of a raider boat.
ENUM(BoatID, Small = 0, Normal = 1, Large = 2, Huge = 3, Boss = 4);

} // namespace ostrabay

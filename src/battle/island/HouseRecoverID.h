// Why a team comes out of a house: it recovered, the house fell, or a war horn called it out.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

ENUM(HouseRecoverID, HouseNormal = 0, HouseDestroyed = 1, ItemWarHorn = 2);

} // namespace ostrabay

#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The weather of an island.
ENUM(WeatherID, None = 0, Rain = 1, Snow = 2, Fog = 3, WindGreen = 4, WindYellow = 5, Ember = 6);

// The fog of an island.
ENUM(FogID, Fog0 = 0, Fog1 = 1, Fog2 = 2, Fog3 = 3);

} // namespace ostrabay

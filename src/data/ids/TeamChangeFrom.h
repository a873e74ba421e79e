// How a commander screen came to the commander it shows, which decides the way its model slides onto the home stage.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

ENUM(TeamChangeFrom, None = 0, Next = 1, Previous = 2);

} // namespace ostrabay

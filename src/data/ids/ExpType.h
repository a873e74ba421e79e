#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// Whose experience an Exp reward raises.
ENUM(ExpType, Account = 0, Commander = 1);

} // namespace ostrabay

#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A set of pages of the rules popup.
ENUM(RuleType, None = 0, VipShop = 1, EventHalloween = 2, RougelikeRule = 3, RougelikeHPRule = 4, EventChristmas = 5);

} // namespace ostrabay

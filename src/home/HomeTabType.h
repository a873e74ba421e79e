// The pages of the home screen, in the order of its tab bar.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

ENUM(HomeTabType, Gacha = 0, Commander = 1, Campaign = 2, SkillTree = 3, Mode = 4);

} // namespace ostrabay

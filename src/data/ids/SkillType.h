#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// Whether a skill is cast or always on.
ENUM(SkillType, Active = 0, Passive = 1);

} // namespace ostrabay

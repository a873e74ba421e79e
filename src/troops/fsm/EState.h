// The states of a troop's brain, and the locomotion a moving troop shows.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

ENUM(EState, Idle = 0, Run = 1, Attack = 2, Skill = 3, Item = 4, Passive = 5, Die = 6);

ENUM(MoveState, Run = 0, Walk = 1, Idle = 2);

} // namespace ostrabay

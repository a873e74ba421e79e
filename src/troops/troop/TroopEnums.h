// How a troop moves, and the animation groups its brain asks for.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// None (-1) before the first change, so that the first one always applies.
ENUM(MoveMethod, None = -1, Manual = 0, Agent = 1, Rigidbody = 2);

// A group of clips that one state plays; the animator picks a clip of the group.
ENUM(AnimGroup, None = -1, Idle = 0, Run = 1000, Attack = 2000, Skill = 3000, PushBack = 4000, Stun = 5000, Fly = 6000,
     GetUp = 7000, DieStand = 8000, DieLie = 9000, ReadyFight = 10000, Throw = 11000, Walk = 12000, Backward = 16000,
     Jump = 17000, HomeIdle = 50000, HomeShowUp = 51000, HomeLevelUp = 52000, HomeGearEquip = 53000);

} // namespace ostrabay

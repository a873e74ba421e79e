#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// An animation of a troop.
ENUM(AnimType, Idle = 0, Run = 1000, Attack_1 = 2000, Attack_2 = 2100, Skill_1 = 3000, Skill_2 = 3100, PushBack = 4000,
     Stun = 5000, Fly = 6000, GetUp = 7000, DieStand = 8000, DieLie = 9000, ReadyFight = 10000, Throw = 11000,
     Walk = 12000, Backward = 16000, Jump = 17000, HomeIdle = 50000, HomeShowUp = 51000, HomeLevelUp = 52000,
     HomeGearEquip = 53000);

} // namespace ostrabay

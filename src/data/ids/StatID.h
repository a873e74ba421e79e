#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A stat of a troop.
ENUM(StatID, Factor = 0, Attack = 1, Health = 2, Defense = 3, CritRate = 4, CritDamage = 5, DamageResistanceRate = 6,
     DamageResistance = 7, MoveSpeed = 8, AttackSpeed = 9, Range = 10, Accuracy = 11, RagePoint = 12, AttackHouse = 13);

// How a modifier changes a stat: the direct kinds change its base, the indirect ones its flat part and its increase.
ENUM(AddType, DirectAdd = 0, DirectPercent = 1, IndirectAdd = 2, IndirectPercent = 3);

} // namespace ostrabay

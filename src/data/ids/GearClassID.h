#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A gear slot.
ENUM(GearClassID, Weapon = 0, Armor = 1, Helm = 2, Boots = 3);

// A stat that gear gives: the name of a StatID, with "_Percent" when it multiplies.
ENUM(GearAffectID, Attack = 0, Attack_Percent = 1, Defense = 2, Defense_Percent = 3, Health = 4, Health_Percent = 5,
     CritRate = 6, CritDamage = 7, DamageResistanceRate = 8, DamageResistance = 9);

} // namespace ostrabay

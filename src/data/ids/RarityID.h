#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The rarity of gear and of reward backgrounds.
ENUM(RarityID, Common = 0, Great = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5);

// A gear's grade: its rarity, an underscore and its stars.
ENUM(RarityEditor, Common_0 = 0, Great_0 = 1, Rare_0 = 2, Epic_0 = 3, Epic_1 = 4, Epic_2 = 5, Legendary_0 = 6,
     Legendary_1 = 7, Legendary_2 = 8, Legendary_3 = 9, Mythic_0 = 10, Mythic_1 = 11, Mythic_2 = 12, Mythic_3 = 13,
     Mythic_4 = 14);

} // namespace ostrabay

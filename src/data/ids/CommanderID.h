#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A commander (hero) kind. The names are the row keys of the stat tables.
ENUM(CommanderID, SwordA = 1000, SwordB = 1100, SwordC = 1200, SwordD = 1300, ShieldA = 2000, ShieldB = 2100,
     ShieldC = 2200, ShieldD = 2300, SpearA = 3000, SpearB = 3100, SpearC = 3200, SpearD = 3300, BowA = 4000,
     BowB = 4100, BowC = 4200, BowD = 4300, MageA = 5000, MageB = 5100, MageC = 5200, MageD = 5300, SwordSA = 101000,
     ShieldSA = 102000, MageSA = 105000);

// The class of a commander's soldiers. It cannot be read from the commander's number: ask CommanderExts::ToClassID.
ENUM(DefenderClassID, Sword = 2000, Shield = 3000, Spear = 4000, Bow = 5000, Mage = 6000);

// The rarity of a commander.
ENUM(HeroRarityID, Common = 0, Epic = 1, Legendary = 2, Mythic = 3, Ascended = 4);

} // namespace ostrabay

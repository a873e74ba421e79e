// The soldier class and the rarity of every commander, from a fixed table: never read them from the id's digits.
#pragma once

#include "data/ids/CommanderID.h"

#include <string>

namespace ostrabay::CommanderExts {

// 0 (no class), logged, for an id outside the table.
DefenderClassID ToClassID(CommanderID commanderID);
// Common, logged, for an id outside the table.
HeroRarityID ToRarityID(CommanderID commanderID);
// The name without its class: "B" for SwordB, "SA" for MageSA.
std::string ToShortDebugName(CommanderID commanderID);

} // namespace ostrabay::CommanderExts

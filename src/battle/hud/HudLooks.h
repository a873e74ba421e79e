// How the battle HUD draws a commander until portraits exist: its class's icon on a frame of its rarity.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/draw/Sprite.h"

namespace ostrabay::HudLooks {

Sprite ClassIcon(DefenderClassID classID);
// Commanders start at the blue frame: common is blue, ascended red.
Sprite RarityFrame(CommanderID commanderID);

} // namespace ostrabay::HudLooks

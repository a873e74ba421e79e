// How the battle HUD draws a commander's badges: its class's icon, the frame of its rarity and its skill's icon.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/draw/Sprite.h"

namespace ostrabay::HudLooks {

Sprite ClassIcon(DefenderClassID classID);
// Commanders start at the blue frame: common is blue, ascended red.
Sprite RarityFrame(CommanderID commanderID);
// "icon_skill_<commander>_1" of the commander atlas.
Sprite SkillIcon(CommanderID commanderID);

} // namespace ostrabay::HudLooks

#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The mode of a battle.
ENUM(ModeID, Onboard = 0, Story = 1, Tower = 2, Dungeon = 3, Roguelike = 4);

// The difficulty of a campaign level.
ENUM(LevelDifficulty, Easy = 0, Normal = 1, Hard = 2);

// A daily dungeon, named after what it pays.
ENUM(DungeonType, Coin = 0, Blueprint = 1, Sigil = 2);

} // namespace ostrabay

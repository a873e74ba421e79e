// Orders commanders for the screens that list them, and finds a defender class's position in class-indexed arrays.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/items/BaseItem.h"

#include <vector>

namespace ostrabay::GameUtils {

// Highest rarity first; equal rarities keep their order.
std::vector<CommanderID> SortCommanderID(const std::vector<CommanderID>& commanderIds);
std::vector<BaseItem> SortCommander(const std::vector<BaseItem>& commanders);
// 0 for a class that is not listed.
int GetIndexDefenderClassID(DefenderClassID defenderClass);

} // namespace ostrabay::GameUtils

// What each page of the inventory lists, read from a save: commander cards, gear (worn and in the bag, in the gear
// sort's order) and everything else that is counted, each with the amount owned.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Enum.h"

#include <vector>

namespace ostrabay {

class ProgressData;

ENUM(InventoryTabType, Commander = 0, Gear = 1, Consumables = 2);

namespace InventoryExtension {

// A new list; any other page gives none.
std::vector<BaseItem> GetItemInventory(InventoryTabType tabSelected, ProgressData& progressData);

} // namespace InventoryExtension

} // namespace ostrabay

// Puts gear in the order that every gear list shows: rarity, then stars, both highest first, then defender class,
// then gear id, and otherwise the order given. The grade is not used: Legendary with no stars precedes Epic with five.
#pragma once

#include "data/ids/GearClassID.h"

#include <memory>
#include <vector>

namespace ostrabay {

class GearItemController;
class GearProgress;

// The slot filter of gear lists; All comes last here.
ENUM(ClassGear, Weapon = 0, Armor = 1, Helm = 2, Boots = 3, All = 4);

// The sorted view-models, which the registry owns: a list for one call.
namespace SortGear {
// Each saved gear through its view-model; a gear without one is left out.
std::vector<GearItemController*> Sorted(const std::vector<std::shared_ptr<GearProgress>>& gearProgresses);
// Nulls are left out.
std::vector<GearItemController*> Sorted(std::vector<GearItemController*> gears);
} // namespace SortGear

} // namespace ostrabay

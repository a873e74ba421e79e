/*
 * Finds a merge recipe by scanning the recipes in order and comparing the grade with each recipe's
 * inputs.
 */
#include "data/gear/GearsMergeConfig.h"

#include <algorithm>

namespace ostrabay {

const GearsMergeUnitConfig* GearsMergeConfig::GetConfig(RarityEditor input) const {
    const auto found = std::ranges::find_if(_units, [&](const GearsMergeUnitConfig& unit) {
        return std::ranges::find(unit._inputs, input) != unit._inputs.end();
    });
    // Points into _units, so a change to that vector can leave the result dangling.
    return found == _units.end() ? nullptr : &*found;
}

} // namespace ostrabay

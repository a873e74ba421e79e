/*
 * Looks islands up in both directions: by scene reference through a linear scan, and by name
 * through the map key.
 */
#include "data/battle/IslandsOutsideConfig.h"

#include "data/Lookup.h"
#include "engine/core/Log.h"

namespace ostrabay {

std::string IslandsOutsideConfig::GetIslandName(std::string_view assetReference) const {
    for (const auto& [name, island] : _islands) {
        if (island._assetReferenceGUID == assetReference) {
            return name;
        }
    }
    return {};
}

const IslandOutsideConfig* IslandsOutsideConfig::GetIsland(const std::string& islandName) const {
    const IslandOutsideConfig* island = Lookup::Find(_islands, islandName);
    if (!island) {
        // A miss is only logged and null still goes back, so check the pointer before use.
        Log::Info("IslandsOutsideConfig | Not found island " + islandName);
    }
    return island;
}

} // namespace ostrabay

#pragma once

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace ostrabay {

struct IslandOutsideConfig {
    int _boatPathCount = 0;
    std::string _assetReferenceGUID; // The island's scene.

    int BoatPathCount() const { return _boatPathCount; }
    const std::string& AssetReferenceGUID() const { return _assetReferenceGUID; }

    FIELDS(IslandOutsideConfig, _boatPathCount, _assetReferenceGUID)
};

// The islands by the names that the campaign shows.
struct IslandsOutsideConfig {
    OrderedMap<std::string, IslandOutsideConfig> _islands;

    // The name of the first island whose scene that is; empty when none is.
    std::string GetIslandName(std::string_view assetReference) const;
    // Null, noted in the log, for a name that is not there.
    const IslandOutsideConfig* GetIsland(const std::string& islandName) const;

    FIELDS(IslandsOutsideConfig, _islands)
};

} // namespace ostrabay

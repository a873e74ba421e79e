// The sea lanes of an island: where each boat sets out and where it lands. A component of the island's root.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

struct BoatPathConfig {
    Vec3 departureLocation{-45, 0, -45};
    Vec3 dockingLocation{-10, 0, -10};

    Vec3 DepartureLocation() const { return departureLocation; }
    Vec3 DockingLocation() const { return dockingLocation; }

    FIELDS(BoatPathConfig, departureLocation, dockingLocation)
};

class BoatPathsConfig : public Component {
public:
    const std::vector<BoatPathConfig>& Paths() const { return _paths; }

    std::vector<BoatPathConfig> _paths;
    float _standardPathLenght = 50; // For the island's author only.

    FIELDS(BoatPathsConfig, _paths, _standardPathLenght)
};

} // namespace ostrabay

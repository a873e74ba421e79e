// Where the members of a team of each size stand inside a gather area, in the four directions an area can face.
#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace ostrabay {

class GatherArea;

struct TeamAnchors {
    // From the area's corner, one a troop, in slot order.
    std::span<const Vec3> offsets;
    int commanderIndex = 0;
};

class GatherAreaAnchor {
public:
    // The tables for 0 to 18 troops facing forward, left, right and back.
    struct Tables {
        std::vector<std::vector<Vec3>> up, left, right, down;
        std::vector<int> commanderIndexs;
    };

    // Built on first use; read-only afterwards.
    static const Tables& tables();
    // The table whose direction equals the area's arrow; back for any other arrow. Counts outside 0 to 18 give none.
    static TeamAnchors GetTeamAnchors(const GatherArea& gatherArea, int numberTroop);
    static TeamAnchors GetTeamAnchors(Vec3 arrow, int numberTroop);
};

} // namespace ostrabay

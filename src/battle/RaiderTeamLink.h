// What a boat tells the raider team that sails in it: the team implements this.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ostrabay {

class RaiderTeamLink {
public:
    virtual ~RaiderTeamLink() = default;

    // The boat has landed: free points around its prow, nearest first, and the prow's position.
    virtual void OnBoatDockedSuccess(const std::vector<Vec3>& departPoints, Vec3 prowPosition) = 0;
};

} // namespace ostrabay

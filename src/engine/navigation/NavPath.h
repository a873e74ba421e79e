// A way over the navigation mesh: the points where it turns.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ostrabay {

enum class NavPathStatus {
    Complete, // reaches the destination
    Partial,  // ends at the reachable point nearest to it
    Invalid,  // no way at all: the start or the destination is off the mesh
};

struct NavPath {
    // From the start to the end, both included.
    std::vector<Vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    bool complete() const { return status == NavPathStatus::Complete; }
    // Along the corners.
    float length() const;
    // The point `distance` along the corners, clamped to its ends.
    Vec3 PointAt(float distance) const;
};

} // namespace ostrabay

// Walkable points of the navigation mesh, and sampling a point along a path of corners.
#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace ostrabay::NavMeshUtil {

// Both ask the current navigation mesh for its nearest point within a distance, over all areas; while no mesh is set
// nothing is walkable.
bool IsWalkable(Vec3 source, float maxDistance);
// `source` itself when nothing is within reach.
Vec3 GetNearestWalkable(Vec3 source, float maxDistance);

} // namespace ostrabay::NavMeshUtil

namespace ostrabay::NovikExtensions {

inline Vec3 NVGround(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// The point `distance` along the path: its first corner at 0 or less, its last past the end. At least one corner.
Vec3 NVSampleDistance(std::span<const Vec3> corners, float distance);
// Gives no points.
std::vector<Vec3> NVSampleDistanceByStep(std::span<const Vec3> corners, float minDistance, float maxDistance,
                                         float step);

} // namespace ostrabay::NovikExtensions

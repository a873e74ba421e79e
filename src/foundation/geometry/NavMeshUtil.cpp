/*
 * Answers walkability from the navigation mesh's nearest sample, and separately walks a list of
 * corners to find the point at a given distance.
 */
#include "foundation/geometry/NavMeshUtil.h"

#include "engine/navigation/Navigation.h"

namespace ostrabay::NavMeshUtil {

bool IsWalkable(Vec3 source, float maxDistance) {
    return Navigation::SamplePosition(source, maxDistance).has_value();
}

Vec3 GetNearestWalkable(Vec3 source, float maxDistance) {
    return Navigation::SamplePosition(source, maxDistance).value_or(source);
}

} // namespace ostrabay::NavMeshUtil

namespace ostrabay::NovikExtensions {

Vec3 NVSampleDistance(std::span<const Vec3> corners, float distance) {
    if (corners.empty())
        return Vec3(0);
    if (distance <= 0)
        return corners.front();
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const float length = glm::length(corners[i + 1] - corners[i]);
        // Strict, so corners that coincide are passed over without dividing by zero. Along
        // (0,0,0), (3,0,0), (3,0,4), distance 5 leaves 2 of 4 on the second stretch: (3,0,2).
        if (distance < length)
            return Math::Lerp(corners[i], corners[i + 1], distance / length);
        distance -= length;
    }
    return corners.back();
}

std::vector<Vec3> NVSampleDistanceByStep(std::span<const Vec3>, float, float, float) {
    return {};
}

} // namespace ostrabay::NovikExtensions

/*
 * Treats a path as straight segments between neighbouring corners, for its length and for points
 * along it.
 */
#include "engine/navigation/NavPath.h"

namespace ostrabay {

float NavPath::length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

Vec3 NavPath::PointAt(float distance) const {
    if (corners.empty())
        return Vec3(0);
    // With segments of 3 and 4 m, a distance of 5 leaves 2 m for the second one, halfway along.
    for (size_t i = 1; i < corners.size() && distance > 0; ++i) {
        const float segment = glm::distance(corners[i - 1], corners[i]);
        if (distance <= segment)
            return Math::LerpUnclamped(corners[i - 1], corners[i], segment > 0 ? distance / segment : 0);
        distance -= segment;
    }
    return distance > 0 ? corners.back() : corners.front();
}

} // namespace ostrabay

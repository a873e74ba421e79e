// Upright boxes and rays in space.
#pragma once

#include "engine/core/Math.h"

namespace ostrabay {

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0}; // half the size

    static Bounds FromCorners(Vec3 a, Vec3 b) { return {(a + b) / 2.f, glm::abs(b - a) / 2.f}; }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }

    // The faces count as inside.
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min(), max()); }

    // The box around this one and the other.
    Bounds Joined(const Bounds& other) const {
        return FromCorners(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }

    // The upright box around the transformed one.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec4 reach =
            glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
        return {Vec3(matrix * Vec4(center, 1)), Vec3(reach)};
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; // of length 1

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace ostrabay

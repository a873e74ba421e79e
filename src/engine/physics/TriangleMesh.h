// A soup of triangles, for mesh colliders and for baking the navigation mesh.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace ostrabay {

// Three indices a triangle, wound clockwise seen from the side it faces (left-handed space), in metres.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool empty() const { return indices.size() < 3; }

    // The six faces of a box, each facing out.
    void AddBox(Vec3 center, Vec3 size, Quat rotation = {});
    void Append(const TriangleMesh& other, const Mat4& transform = Mat4(1));
    Bounds bounds() const;
    // Throws `std::invalid_argument` for an index past the vertices or a count that is no multiple of three.
    void Validate() const;
};

} // namespace ostrabay

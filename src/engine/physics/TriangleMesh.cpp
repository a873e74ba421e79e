/*
 * Builds triangle lists by appending whole pieces. Each piece brings its own vertices, and its
 * indices are shifted by the number of vertices present before it, so pieces never share corners.
 * Validate checks lists however they were filled.
 */
#include "engine/physics/TriangleMesh.h"

#include <stdexcept>
#include <string>

namespace ostrabay {

void TriangleMesh::AddBox(Vec3 center, Vec3 size, Quat rotation) {
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    const Vec3 half = size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
        const Vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        vertices.push_back(center + rotation * (half * sign));
    }
    // Corners by bits (x, y, z); each quad is listed clockwise seen from outside.
    static constexpr uint32_t quads[6][4] = {
        {2, 6, 7, 3}, // top
        {0, 1, 5, 4}, // bottom
        {1, 3, 7, 5}, // +x
        {0, 4, 6, 2}, // -x
        {4, 5, 7, 6}, // +z
        {0, 2, 3, 1}, // -z
    };
    // Splits each quad along its first and third corners, keeping the winding: {2, 6, 7, 3}
    // becomes 2, 6, 7 and 2, 7, 3.
    for (const auto& quad : quads)
        for (uint32_t index : {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]})
            indices.push_back(first + index);
}

void TriangleMesh::Append(const TriangleMesh& other, const Mat4& transform) {
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    for (Vec3 vertex : other.vertices)
        vertices.push_back(Vec3(transform * Vec4(vertex, 1)));
    // With 8 vertices already present, the other mesh's index 0 becomes 8.
    for (uint32_t index : other.indices)
        indices.push_back(first + index);
}

Bounds TriangleMesh::bounds() const {
    if (vertices.empty())
        return {};
    Vec3 low = vertices.front();
    Vec3 high = low;
    // Takes in every vertex, even one that no triangle uses.
    for (Vec3 vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return Bounds::FromCorners(low, high);
}

void TriangleMesh::Validate() const {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("a triangle mesh has " + std::to_string(indices.size()) +
                                    " indices, which is no multiple of three");
    for (uint32_t index : indices)
        if (index >= vertices.size())
            throw std::invalid_argument("a triangle mesh names vertex " + std::to_string(index) + " of " +
                                        std::to_string(vertices.size()));
}

} // namespace ostrabay

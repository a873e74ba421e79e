/*
 * Finds the height of walkable ground near a point. The constructor leaves out triangles that are
 * too steep and enters each of the others in every grid cell that its box on the ground plane
 * touches. A lookup then tests just the triangles in the point's own cell, so it changes nothing
 * and stays cheap on large meshes.
 */
#include "engine/navigation/SurfaceHeights.h"

#include "engine/physics/TriangleMesh.h"

#include <cmath>

namespace ostrabay {

SurfaceHeights::SurfaceHeights(const TriangleMesh& triangles, float maxSlopeDegrees) {
    // The height part of a unit normal is the cosine of the slope, about 0.707 at 45 degrees. The
    // small allowance keeps triangles that lie right at the limit from being lost to rounding.
    const float minUp = std::cos(maxSlopeDegrees * Math::DegToRad) - 1e-4f;
    const Bounds bounds = triangles.bounds();
    _origin = {bounds.min().x, bounds.min().z};
    // The extra cell takes in the far edge: a width of 4 m gives 2 + 1 columns, and a point at
    // exactly 4 m falls in column 2.
    _columns = std::max(1, static_cast<int>(std::ceil(bounds.size().x / CellSize)) + 1);
    _rows = std::max(1, static_cast<int>(std::ceil(bounds.size().z / CellSize)) + 1);
    _cells.resize(static_cast<size_t>(_columns) * _rows);
    for (size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const Triangle triangle{triangles.vertices[triangles.indices[i]], triangles.vertices[triangles.indices[i + 1]],
                                triangles.vertices[triangles.indices[i + 2]]};
        const Vec3 normal = Math::Normalized(glm::cross(triangle.b - triangle.a, triangle.c - triangle.a));
        // The absolute value accepts triangles of either winding.
        if (std::abs(normal.y) < minUp)
            continue;
        const int index = static_cast<int>(_triangles.size());
        _triangles.push_back(triangle);
        const Vec3 low = glm::min(triangle.a, glm::min(triangle.b, triangle.c));
        const Vec3 high = glm::max(triangle.a, glm::max(triangle.b, triangle.c));
        const int x0 = static_cast<int>((low.x - _origin.x) / CellSize);
        const int x1 = static_cast<int>((high.x - _origin.x) / CellSize);
        const int z0 = static_cast<int>((low.z - _origin.y) / CellSize);
        const int z1 = static_cast<int>((high.z - _origin.y) / CellSize);
        for (int z = std::max(z0, 0); z <= std::min(z1, _rows - 1); ++z)
            for (int x = std::max(x0, 0); x <= std::min(x1, _columns - 1); ++x)
                _cells[static_cast<size_t>(z) * _columns + x].push_back(index);
    }
}

std::optional<float> SurfaceHeights::Nearest(Vec3 point, float reach) const {
    // Rounding down matters just outside the grid: 1 m before the origin is -0.5 cells, which a
    // plain cast would turn into column 0.
    const int x = static_cast<int>(std::floor((point.x - _origin.x) / CellSize));
    const int z = static_cast<int>(std::floor((point.z - _origin.y) / CellSize));
    if (_cells.empty() || x < 0 || z < 0 || x >= _columns || z >= _rows)
        return std::nullopt;
    std::optional<float> best;
    for (int index : _cells[static_cast<size_t>(z) * _columns + x]) {
        const Triangle& t = _triangles[index];
        // Barycentric weights on the ground plane; the edges count as inside.
        const Vec2 p(point.x, point.z), a(t.a.x, t.a.z), b(t.b.x, t.b.z), c(t.c.x, t.c.z);
        // Twice the signed area. Its sign cancels out in the weights, so the winding does not
        // matter, and slivers are skipped before the division.
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-12f)
            continue;
        const float u = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
        const float v = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
        const float w = 1 - u - v;
        constexpr float slack = -1e-5f;
        if (u < slack || v < slack || w < slack)
            continue;
        const float height = u * t.a.y + v * t.b.y + w * t.c.y;
        // For a point at height 2 with a reach of 2, floors at 0 and 3 both qualify, and 3 wins as
        // it is only 1 away.
        if (std::abs(height - point.y) <= reach && (!best || std::abs(height - point.y) < std::abs(*best - point.y)))
            best = height;
    }
    return best;
}

} // namespace ostrabay

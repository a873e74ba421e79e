// The heights of the walkable triangles that a navigation mesh was baked from, looked up by a grid over the ground.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace ostrabay {

struct TriangleMesh;

// The baked mesh only follows the ground to within a few centimetres, and strays further where a slope meets flat
// ground; points handed out to the game take their heights from here.
class SurfaceHeights {
public:
    SurfaceHeights() = default;
    SurfaceHeights(const TriangleMesh& triangles, float maxSlopeDegrees);

    // The height of the walkable surface straight above or below `point` that is nearest to it, within `reach`.
    std::optional<float> Nearest(Vec3 point, float reach) const;

private:
    struct Triangle {
        Vec3 a, b, c;
    };

    static constexpr float CellSize = 2;

    std::vector<Triangle> _triangles;
    std::vector<std::vector<int>> _cells;
    Vec2 _origin{0};
    int _columns = 0;
    int _rows = 0;
};

} // namespace ostrabay

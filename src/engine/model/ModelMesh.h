// A model built for drawing: flat-shaded triangles in pieces, each piece following one bone.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace ostrabay {

struct ModelVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0}; // the facet's
    Vec4 color{1};        // linear 0..1, with alpha
    float glow = 0;       // 0..1 of the colour that ignores light
    float sway = 0;       // metres that a wind of strength 1 moves this point
};

// Triangles in the space of one bone; an empty bone name is the model's own space.
struct ModelPiece {
    std::string bone;
    std::vector<ModelVertex> vertices; // three a triangle

    int triangleCount() const { return static_cast<int>(vertices.size() / 3); }
};

struct ModelMesh {
    std::string key;
    std::vector<ModelPiece> pieces;
    Bounds bounds; // of every piece in its own space, for culling and shadows

    int triangleCount() const {
        int count = 0;
        for (const ModelPiece& piece : pieces)
            count += piece.triangleCount();
        return count;
    }
};

} // namespace ostrabay

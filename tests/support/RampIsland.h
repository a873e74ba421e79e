// A small island built from boxes, with colliders and a baked navigation mesh, for physics and navigation scenes.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/TriangleMesh.h"

#include <memory>

namespace ostrabay {

class NavMesh;
class Node;

// A 45 m square shore at height 0; a plateau 3 m up for x from 4.5 on; between them, a ramp 8 m wide (z from -4 to
// 4) rising from x = -5.5 to x = 4.5.
struct RampIsland {
    static constexpr float PlateauHeight = 3;
    static constexpr float RampFoot = -5.5f;
    static constexpr float RampTop = 4.5f;
    static constexpr float RampHalfWidth = 4;
    static constexpr float HalfSize = 22.5f;

    // Builds a node of box colliders on `layer` under `parent` (the active scene when null), and bakes and sets the
    // navigation mesh.
    static RampIsland Build(Node* parent = nullptr, int layer = 0);

    // The true height of the ground at (x, z).
    static float HeightAt(float x, float z);

    Node* root = nullptr;
    TriangleMesh triangles;
    std::shared_ptr<NavMesh> navMesh;
};

} // namespace ostrabay

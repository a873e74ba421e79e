// Turns an island map into its battle scene: ground and ramps with their colliders, gather areas, houses, the sea and
// the boat paths, and bakes the navigation mesh over it.
#pragma once

#include "battle/island/IslandMap.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriangleMesh.h"

#include <memory>

namespace ostrabay {

class NavMesh;
class Node;

struct BuiltIsland {
    Ref<Node> root;
    Ref<Island> island;
    // What the navigation mesh was baked from: the walkable ground, with the houses left out.
    TriangleMesh ground;
    std::shared_ptr<NavMesh> navMesh;
};

class IslandBuilder {
public:
    static constexpr float SeaLevel = -0.5f;
    // The columns of land reach this far down, and no deeper, so the water under the sea stays clear.
    static constexpr float GroundBottom = -2;
    static constexpr float HouseFootprint = 3;

    // Throws `ContentError` with the map's file for a map that breaks the rules of docs/islands.md. Sets the baked mesh
    // as the one agents walk on.
    static BuiltIsland Build(const IslandMap& map, Node* parent = nullptr);
};

} // namespace ostrabay

/*
 * Puts three boxes, shore, plateau and ramp, both into the scene as colliders and into a triangle
 * mesh, then bakes the navigation mesh from those triangles. Physics and path finding thus share
 * one shape, and HeightAt gives its height by formula.
 */
#include "support/RampIsland.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace ostrabay {

namespace {

// The root must exist and have its layer by now, since the box copies it. The triangles get the
// local numbers untransformed, so they match the colliders while the root stays at the origin,
// unrotated.
void AddBox(RampIsland& island, const char* name, Vec3 center, Vec3 size, Quat rotation = {}) {
    Node& box = Node::Create(name, island.root);
    box.SetLayer(island.root->layer());
    box.SetLocalPosition(center);
    box.SetLocalRotation(rotation);
    box.AddComponent<BoxCollider>().SetSize(size);
    island.triangles.AddBox(center, size, rotation);
}

} // namespace

RampIsland RampIsland::Build(Node* parent, int layer) {
    RampIsland island;
    island.root = &Node::Create("Island", parent);
    island.root->SetLayer(layer);
    AddBox(island, "Shore", {0, -0.5f, 0}, {2 * HalfSize, 1, 2 * HalfSize});
    const float plateauLength = HalfSize - RampTop;
    AddBox(island, "Plateau", {RampTop + plateauLength / 2, PlateauHeight / 2, 0},
           {plateauLength, PlateauHeight, 2 * HalfSize});
    // The ramp is a slab whose top face runs from the foot to the top.
    const float run = RampTop - RampFoot;
    // A rise of 3 over a run of 10 gives about 16.7 degrees and a slab about 10.44 long.
    const float angle = std::atan2(PlateauHeight, run);
    const float length = std::sqrt(run * run + PlateauHeight * PlateauHeight);
    const Vec3 topMiddle((RampFoot + RampTop) / 2, PlateauHeight / 2, 0);
    const Vec3 normal(-std::sin(angle), std::cos(angle), 0);
    // Half the slab's thickness along the normal, so that the top face and not the middle passes
    // through the foot and the top.
    AddBox(island, "Ramp", topMiddle - normal * 0.5f, {length, 1, 2 * RampHalfWidth},
           Math::AngleAxis(angle * Math::RadToDeg, Math::Forward));
    island.navMesh = NavMesh::Bake(island.triangles);
    Navigation::SetMesh(island.navMesh);
    return island;
}

// Halfway up, x = -0.5 gives 3 * 5 / 10 = 1.5. Beside the ramp the ground is the shore, at 0.
float RampIsland::HeightAt(float x, float z) {
    if (x >= RampTop)
        return PlateauHeight;
    if (x > RampFoot && std::abs(z) <= RampHalfWidth)
        return PlateauHeight * (x - RampFoot) / (RampTop - RampFoot);
    return 0;
}

} // namespace ostrabay

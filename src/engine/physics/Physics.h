// Questions to the physics world: casts, overlaps and gravity. Each sees every collider where its node is now.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

#include <optional>
#include <vector>

namespace ostrabay {

// Casts and overlaps meet triggers too, and take a mask of the layers to meet.
class Physics {
public:
    static constexpr float Infinity = 1e6f;

    // Metres per second squared; (0, -9.81, 0) at the start.
    static Vec3 gravity();
    static void SetGravity(Vec3 gravity);

    // The nearest hit within `maxDistance` of the ray's origin. The ray's direction need not be of length 1.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = Infinity, LayerMask mask = Layers::All);
    // A sphere swept along the ray; a collider that the sphere already overlaps at the start is hit at distance 0.
    static std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance = Infinity,
                                                LayerMask mask = Layers::All);
    // The colliders that a sphere touches, in the order they entered the world.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = Layers::All);
};

} // namespace ostrabay

/*
 * Keeps the rigid body type out of the averaging templates, which get their velocities through
 * here.
 */
#include "foundation/lists/VectorHelper.h"

#include "engine/physics/Rigidbody.h"

namespace ostrabay::VectorHelper {

std::optional<Vec3> VelocityOf(const Node& node) {
    const Rigidbody* body = node.GetComponent<Rigidbody>();
    return body ? std::optional(body->velocity()) : std::nullopt;
}

} // namespace ostrabay::VectorHelper

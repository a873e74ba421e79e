// Averages of the positions and velocities of groups of components.
#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <span>

namespace ostrabay::VectorHelper {

// The velocity of a node's rigid body, if it has one.
std::optional<Vec3> VelocityOf(const Node& node);

// The sum of the world positions of the entries that are there, divided by the number of all entries, null ones
// included. At least one entry.
template <class TComponent>
Vec3 FindAveragePosition(std::span<TComponent* const> components) {
    Vec3 sum(0);
    for (TComponent* component : components)
        if (component)
            sum += component->node().position();
    return sum / static_cast<float>(components.size());
}

// The same for the velocities of those that have a rigid body.
template <class TComponent>
Vec3 FindAverageVelocity(std::span<TComponent* const> components) {
    Vec3 sum(0);
    for (TComponent* component : components)
        if (component)
            sum += VelocityOf(component->node()).value_or(Vec3(0));
    return sum / static_cast<float>(components.size());
}

} // namespace ostrabay::VectorHelper

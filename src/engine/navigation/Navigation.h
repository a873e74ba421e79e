// The navigation mesh that agents walk on, and the way queries over it.
#pragma once

#include "engine/navigation/NavPath.h"

#include <memory>
#include <optional>

namespace ostrabay {

class NavMesh;

class Navigation {
public:
    // Agents move onto the new mesh at once; null leaves them standing.
    static void SetMesh(std::shared_ptr<const NavMesh> mesh);
    // Null until a mesh is set.
    static const NavMesh* mesh();

    // Invalid without a mesh.
    static NavPath CalculatePath(Vec3 from, Vec3 to);
    // The nearest point of the mesh within `maxDistance`, or none.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
};

} // namespace ostrabay

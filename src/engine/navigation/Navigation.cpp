/*
 * Passes the mesh and the queries over it on to the one NavigationWorld. Setting a mesh creates
 * that world if needed, while a query only looks for it and returns an empty answer when there is
 * no world or no mesh.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"

namespace ostrabay {

void Navigation::SetMesh(std::shared_ptr<const NavMesh> mesh) {
    NavigationWorld::Get().SetMesh(std::move(mesh));
}

const NavMesh* Navigation::mesh() {
    const NavigationWorld* world = NavigationWorld::Find();
    return world ? world->mesh() : nullptr;
}

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to) {
    const NavMesh* current = mesh();
    return current ? current->CalculatePath(from, to) : NavPath{};
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const NavMesh* current = mesh();
    return current ? current->SamplePosition(point, maxDistance) : std::nullopt;
}

} // namespace ostrabay

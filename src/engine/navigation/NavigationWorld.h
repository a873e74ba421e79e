// The crowd of agents on the current navigation mesh, moved in the navigation phase on game time.
#pragma once

#include "engine/core/System.h"

#include <memory>
#include <vector>

class dtCrowd;

namespace ostrabay {

class NavMesh;
class NavMeshAgent;

// Only the navigation folder uses it.
class NavigationWorld final : public System {
public:
    static constexpr int MaxAgents = 512;
    // Sizes the crowd's grid of neighbours, whose cells are three times as wide. The crowd weighs only the first 32
    // agents of the cells around each agent, so cells must stay small for a dense crowd to keep apart.
    static constexpr float GridRadius = 0.4f;

    NavigationWorld();
    ~NavigationWorld() override;

    static NavigationWorld& Get();
    // Null during shutdown or before anything used navigation.
    static NavigationWorld* Find();

    void Tick() override;

    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    const NavMesh* mesh() const { return _mesh.get(); }
    // Null without a mesh.
    dtCrowd* crowd() const { return _crowd.get(); }

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

private:
    struct FreeCrowd {
        void operator()(dtCrowd* crowd) const;
    };

    std::shared_ptr<const NavMesh> _mesh;
    std::unique_ptr<dtCrowd, FreeCrowd> _crowd;
    // In the order they were enabled, which keeps runs alike.
    std::vector<NavMeshAgent*> _agents;
};

} // namespace ostrabay

/*
 * Owns the Detour crowd and the list of enabled agents, and moves them all in one tick. A new mesh
 * means a new crowd: the agents leave the old one, it is replaced, and they are placed again in
 * list order. In a tick every agent prepares first, then the crowd updates, then every agent takes
 * over its result.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <stdexcept>

namespace ostrabay {

namespace {

struct Holder {
    std::unique_ptr<NavigationWorld> world;
};

// The steering samples of the four qualities of avoidance, coarse to fine.
void SetUpAvoidance(dtCrowd& crowd) {
    struct Quality {
        unsigned char divisions, rings, depth;
    };
    static constexpr Quality qualities[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        // Slot 0 is rewritten in the first pass, so later copies start from the changed one; that
        // does no harm, as each pass sets all four differing fields again.
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = qualities[i].divisions;
        params.adaptiveRings = qualities[i].rings;
        params.adaptiveDepth = qualities[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

} // namespace

void NavigationWorld::FreeCrowd::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavigationWorld::NavigationWorld() : System(Phase::Navigation) {}

NavigationWorld::~NavigationWorld() {
    // An agent can outlive this world, and its index would then point into a crowd that is gone;
    // -1 marks it as off the mesh.
    for (NavMeshAgent* agent : _agents)
        agent->_index = -1;
}

NavigationWorld& NavigationWorld::Get() {
    auto& holder = Shared<Holder>();
    if (!holder.world)
        holder.world = std::make_unique<NavigationWorld>();
    return *holder.world;
}

NavigationWorld* NavigationWorld::Find() {
    const Holder* holder = FindShared<Holder>();
    return holder ? holder->world.get() : nullptr;
}

void NavigationWorld::SetMesh(std::shared_ptr<const NavMesh> mesh) {
    for (NavMeshAgent* agent : _agents)
        agent->Leave();
    // The crowd works on the mesh's Detour data, so it goes before the mesh that may be freed by
    // the next line.
    _crowd.reset();
    _mesh = std::move(mesh);
    if (!_mesh)
        return;
    _crowd.reset(dtAllocCrowd());
    if (!_crowd || !_crowd->init(MaxAgents, GridRadius, &_mesh->detour()))
        throw std::runtime_error("the crowd of agents could not be set up");
    SetUpAvoidance(*_crowd);
    for (NavMeshAgent* agent : _agents)
        agent->Place();
}

void NavigationWorld::Add(NavMeshAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end())
        _agents.push_back(&agent);
    // The agent stays listed even when it cannot be placed, so the next SetMesh tries it again.
    agent.Place();
}

void NavigationWorld::Remove(NavMeshAgent& agent) {
    agent.Leave();
    std::erase(_agents, &agent);
}

void NavigationWorld::Tick() {
    if (!_crowd)
        return;
    const float seconds = Time::deltaTime();
    // By index: a placement may log, and a log line may run anything.
    for (size_t i = 0; i < _agents.size(); ++i)
        _agents[i]->BeforeStep();
    // With the clock standing still the agents have still prepared, but nothing moves.
    if (seconds <= 0)
        return;
    _crowd->update(seconds, nullptr);
    for (size_t i = 0; i < _agents.size(); ++i)
        _agents[i]->AfterStep(seconds);
}

} // namespace ostrabay

/*
 * Ties a scene node to an agent of the Detour crowd. Place takes a slot in the crowd and Leave
 * gives it up; `_index` is negative while there is none, and most methods then do nothing or
 * return an empty result. Around each crowd step, BeforeStep takes in outside moves of the node
 * and starts braking, and AfterStep copies the crowd's position and heading back. The node's
 * transform version tells the agent's own writes from those of others.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <array>

namespace ostrabay {

REGISTER_COMPONENT(NavMeshAgent);

namespace {

// How far from the mesh a node, a destination or a warp may be.
constexpr float Reach = 2;
constexpr int MaxPolygons = 256;
// The finest steering but one: enough for a crowd on a slope, at a fraction of the cost of the finest.
constexpr unsigned char AvoidanceQuality = 2;
constexpr float CollisionRangeInRadii = 3;

// Crowd and Mesh dereference without a check, so call them only for an agent that has its place in
// the crowd.
dtCrowd& Crowd() {
    return *NavigationWorld::Get().crowd();
}

const NavMesh& Mesh() {
    return *NavigationWorld::Get().mesh();
}

} // namespace

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() {
    if (NavigationWorld* world = NavigationWorld::Find())
        world->Remove(*this);
}

// Clearing the flag allows one new warning each time the agent is enabled.
void NavMeshAgent::OnEnable() {
    _warnedOffMesh = false;
    NavigationWorld::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (NavigationWorld* world = NavigationWorld::Find())
        world->Remove(*this);
}

// Can be called again at no cost: an agent already placed returns true, and without a crowd it
// returns false and leaves everything as it was.
bool NavMeshAgent::Place() {
    NavigationWorld& world = NavigationWorld::Get();
    if (_index >= 0 || !world.crowd())
        return _index >= 0;
    const std::optional<Vec3> spot = world.mesh()->SamplePosition(node().position(), Reach);
    if (!spot) {
        if (!std::exchange(_warnedOffMesh, true))
            Log::Warning("The agent of {0} is not on the navigation mesh", node().path());
        return false;
    }
    // Added with zeroed parameters, because ApplyParameters needs the index that addAgent returns.
    // The real values follow below.
    dtCrowdAgentParams params{};
    _index = world.crowd()->addAgent(&spot->x, &params);
    if (_index < 0) {
        Log::Error("No more than {0} agents can walk at once; {1} stands still", NavigationWorld::MaxAgents,
                   node().path());
        return false;
    }
    _hasPath = false;
    _path.reset();
    _isBraking = false;
    ApplyParameters();
    node().SetPosition(*spot);
    // Read after SetPosition, so that BeforeStep does not take this move for someone else's and
    // place the agent again.
    _writtenVersion = node().transformVersion();
    return true;
}

// Clears the state even when the world or crowd is already gone. `_destination` is kept, since
// BeforeStep uses it after leaving and placing again.
void NavMeshAgent::Leave() {
    if (_index >= 0)
        if (NavigationWorld* world = NavigationWorld::Find(); world && world->crowd())
            world->crowd()->removeAgent(_index);
    _index = -1;
    _hasPath = false;
    _path.reset();
    _isBraking = false;
}

// Sends the whole set each time, as the crowd replaces all parameters at once. Without a slot it
// does nothing; the fields keep their values and Place applies them later.
void NavMeshAgent::ApplyParameters() {
    if (_index < 0)
        return;
    dtCrowdAgentParams params{};
    params.radius = _radius;
    params.height = _height;
    params.maxAcceleration = _acceleration;
    // No top speed halts the agent but keeps its path. Stopping and braking are separate flags, so
    // the end of braking does not release an agent halted by SetStopped.
    params.maxSpeed = _isStopped || _isBraking ? 0.f : _speed;
    // Short, so that few agents fall in range even in a dense crowd (see `NavigationWorld::GridRadius`).
    params.collisionQueryRange = _radius * CollisionRangeInRadii;
    params.pathOptimizationRange = _radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_SEPARATION | (_avoidance ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    params.obstacleAvoidanceType = AvoidanceQuality;
    Crowd().updateAgentParameters(_index, &params);
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = speed;
    ApplyParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = acceleration;
    ApplyParameters();
}

// The crowd does not turn nodes; AfterStep reads this value itself, so nothing has to be passed
// on.
void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    _angularSpeed = degreesPerSecond;
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = radius;
    ApplyParameters();
}

void NavMeshAgent::SetAvoidance(bool avoidance) {
    _avoidance = avoidance;
    ApplyParameters();
}

void NavMeshAgent::SetStopped(bool stopped) {
    _isStopped = stopped;
    ApplyParameters();
}

// Searches the path at once and writes it into the crowd's agent. Until the search has succeeded
// nothing is changed, so a false result leaves the former path in force.
bool NavMeshAgent::SetDestination(Vec3 destination) {
    if (_index < 0)
        return false;
    dtCrowd& crowd = Crowd();
    dtNavMeshQuery& query = Mesh().query();
    dtCrowdAgent& agent = *crowd.getEditableAgent(_index);
    // Filter 0 is the one the crowd uses for this agent, as its parameters leave the filter type
    // at zero. Both must agree on what can be crossed.
    const dtQueryFilter& filter = *crowd.getFilter(0);
    const Vec3 extents(Reach);
    dtPolyRef end = 0;
    Vec3 target(0);
    query.findNearestPoly(&destination.x, &extents.x, &filter, &end, &target.x);
    const dtPolyRef start = agent.corridor.getFirstPoly();
    if (!end || !start)
        return false;
    std::array<dtPolyRef, MaxPolygons> polygons;
    int count = 0;
    const dtStatus status =
        query.findPath(start, end, agent.npos, &target.x, &filter, polygons.data(), &count, MaxPolygons);
    if (dtStatusFailed(status) || count == 0)
        return false;
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != end;
    // The target must lie in the last polygon of the corridor, so a path that falls short ends at
    // the point there closest to the wanted one.
    if (partial)
        query.closestPointOnPoly(polygons[count - 1], &target.x, &target.x, nullptr);

    // What the crowd does when a path it asked for arrives, done here at once so nothing waits a frame.
    agent.corridor.reset(start, agent.npos);
    agent.corridor.setCorridor(&target.x, polygons.data(), count);
    // Drops the walls gathered around the agent, so the crowd collects them afresh for the new
    // corridor.
    agent.boundary.reset();
    agent.partial = partial;
    agent.targetRef = polygons[count - 1];
    dtVcopy(agent.targetPos, &target.x);
    // No request is pending and no replanning is due; together with the valid state this makes the
    // crowd follow the corridor as it stands.
    agent.targetPathqRef = DT_PATHQ_INVALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0;
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;

    // Kept as asked for, not as moved onto the mesh, so that a later search from another place
    // starts from the same wish.
    _destination = destination;
    _hasPath = true;
    _path.reset();
    // Braking belonged to the former destination; the top speed has to be restored for the new
    // one.
    if (std::exchange(_isBraking, false))
        ApplyParameters();
    return true;
}

void NavMeshAgent::ResetPath() {
    if (_index >= 0)
        Crowd().resetMoveTarget(_index);
    _hasPath = false;
    _path.reset();
    if (std::exchange(_isBraking, false))
        ApplyParameters();
}

// Measured along the corners of the path, not straight to the target. Zero also stands for having
// no path or no place in the crowd.
float NavMeshAgent::remainingDistance() const {
    return _index >= 0 && _hasPath ? CurrentPath().length() : 0.f;
}

NavPath NavMeshAgent::path() const {
    return _index >= 0 && _hasPath ? CurrentPath() : NavPath{};
}

// Worked out on first use and kept until `_path` is reset, which AfterStep does as the agent
// moves. Needs a valid `_index`; the reference lasts only until that reset.
const NavPath& NavMeshAgent::CurrentPath() const {
    if (_path)
        return *_path;
    NavPath& path = _path.emplace();
    const dtCrowdAgent& agent = *Crowd().getAgent(_index);
    const NavMesh& mesh = Mesh();
    std::vector<Vec3> corners(MaxPolygons);
    int count = 0;
    mesh.query().findStraightPath(agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                                  agent.corridor.getPathCount(), &corners.front().x, nullptr, nullptr, &count,
                                  MaxPolygons);
    corners.resize(count);
    for (Vec3& corner : corners)
        corner = mesh.OnSurface(corner);
    path.corners = std::move(corners);
    path.status = agent.partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

Vec3 NavMeshAgent::velocity() const {
    if (_index < 0)
        return Vec3(0);
    const float* velocity = Crowd().getAgent(_index)->vel;
    return {velocity[0], velocity[1], velocity[2]};
}

// Moves the node only if the mesh is within reach of the position. A disabled agent just gets its
// node moved.
bool NavMeshAgent::Warp(Vec3 position) {
    const NavigationWorld* world = NavigationWorld::Find();
    if (!world || !world->mesh())
        return false;
    const std::optional<Vec3> spot = world->mesh()->SamplePosition(position, Reach);
    if (!spot)
        return false;
    node().SetPosition(*spot);
    if (isActiveAndEnabled()) {
        // Leave comes first because Place returns early while the agent has a slot. The path is
        // dropped with it.
        Leave();
        Place();
    }
    return true;
}

void NavMeshAgent::BeforeStep() {
    if (_index < 0)
        return;
    if (node().transformVersion() != _writtenVersion) {
        // Moved by something else, or carried by its parent: walk on from there.
        const bool hadPath = _hasPath;
        Leave();
        if (Place() && hadPath)
            SetDestination(_destination);
        if (_index < 0)
            return;
    }
    // Starts braking once per path. With a stopping distance of 1.5, the top speed drops to 0 at
    // the first step that begins with 1.5 or less to go; a distance of 0 turns this off.
    if (_hasPath && !_isBraking && _stoppingDistance > 0 && remainingDistance() <= _stoppingDistance) {
        _isBraking = true;
        ApplyParameters();
    }
}

void NavMeshAgent::AfterStep(float seconds) {
    if (_index < 0)
        return;
    _path.reset();
    const dtCrowdAgent& agent = *Crowd().getAgent(_index);
    node().SetPosition(Mesh().OnSurface(Vec3(agent.npos[0], agent.npos[1], agent.npos[2])));
    const Vec3 heading = Math::Flat(Vec3(agent.vel[0], agent.vel[1], agent.vel[2]));
    // The squared limit is a speed of 0.01; slower than that, the heading is too unsteady to turn
    // to. At 120 degrees a second, a step of 0.05 seconds turns the node by at most 6 degrees.
    if (_updateRotation && Math::SqrLength(heading) > 1e-4f)
        node().SetRotation(
            Math::RotateTowards(node().rotation(), Math::LookRotation(heading), _angularSpeed * seconds));
    // Must stay after the last write to the node, or the next BeforeStep would see the agent's own
    // step as an outside move.
    _writtenVersion = node().transformVersion();
}

} // namespace ostrabay

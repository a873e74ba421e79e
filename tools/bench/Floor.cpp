/*
 * Simulates a crowd of walking agents with a physics body for each, and times one frame of both
 * together. The constructor places the agents at random points of the navigation mesh, gives each
 * a goal and adds a capsule for it to a Bullet world. Step then advances the crowd, hands new
 * goals to agents that have arrived, copies the walking velocities to the capsules and steps the
 * physics. Agent, goal and body share one index, which every part relies on. The seed fixes the
 * sequence of random draws.
 */
#include "bench/Floor.h"

#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

namespace ostrabay {
namespace {

// As the game's agents and troop bodies are set up.
constexpr float AgentRadius = 0.5f;
constexpr float AgentHeight = 2;
constexpr float AgentSpeed = 3.5f;
constexpr float AgentAcceleration = 8;
constexpr float CrowdGridRadius = 0.4f;
// Names the slot of avoidance settings that the constructor adjusts and that each agent then
// refers to.
constexpr unsigned char AvoidanceQuality = 2;
constexpr float CapsuleMass = 1;
constexpr float FrameSeconds = 1.f / 60;
// Metres from its goal at which an agent is given a new one.
constexpr float Arrived = 1;

} // namespace

// Member order matters here. The world is declared after the dispatcher, broadphase, solver and
// configuration it points to, and the bodies after their motion states, so that users are
// destroyed before what they use.
struct Floor::Impl {
    std::mt19937 random;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    dtCrowd* crowd = nullptr;
    // Three floats for each agent: the goal of agent i starts at 3 * i.
    std::vector<float> goals;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes the height between the centres of the two end spheres, so 2 - 2 * 0.5 = 1 gives
    // a capsule 2 high in all.
    btCapsuleShape capsule{AgentRadius, AgentHeight - 2 * AgentRadius};
    btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
    btDefaultMotionState groundMotion;
    // A mass of 0 makes the body static, so gravity does not move the ground.
    btRigidBody ground{0, &groundMotion, &groundShape};
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit Impl(unsigned seed) : random(seed) {}

    // The bodies would be destroyed before the world, which still points to them, so they are
    // taken out first. It also runs when the Floor constructor throws; Detour's free functions
    // accept null.
    ~Impl() {
        for (const std::unique_ptr<btRigidBody>& body : bodies)
            world.removeRigidBody(body.get());
        world.removeRigidBody(&ground);
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }

    float Uniform() { return std::uniform_real_distribution<float>(0, 1)(random); }

    void RandomPoint(float* point, dtPolyRef* polygon) {
        // Detour takes a plain function pointer, which rules out a capturing lambda, so the object
        // is passed through a static. All floors share it, so calls must not overlap on several
        // threads.
        static Impl* current = nullptr;
        current = this;
        if (dtStatusFailed(query->findRandomPoint(&filter, [] { return current->Uniform(); }, polygon, point)))
            throw std::runtime_error("the island's navigation mesh has no point to walk to");
    }

    // The goal is kept as well as sent to the crowd, because Step measures the distance to it. The
    // goals must already have room for this agent.
    void SendSomewhere(int agent) {
        dtPolyRef polygon = 0;
        RandomPoint(&goals[3 * agent], &polygon);
        crowd->requestMoveTarget(agent, polygon, &goals[3 * agent]);
    }

    void AddBody(const float* at) {
        btTransform start;
        start.setIdentity();
        // The given point lies on the ground while a capsule's origin is its centre, hence the
        // lift by half the height, 1 metre.
        start.setOrigin(btVector3(at[0], at[1] + AgentHeight / 2, at[2]));
        btVector3 inertia;
        capsule.calculateLocalInertia(CapsuleMass, inertia);
        auto& motion = motions.emplace_back(std::make_unique<btDefaultMotionState>(start));
        auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(CapsuleMass, motion.get(), &capsule, inertia)));
        // A zero angular factor keeps the capsule upright, and without deactivation it cannot fall
        // asleep and ignore the velocity set on it each frame.
        body->setAngularFactor(0);
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
    }
};

Floor::Floor(const NavMesh& mesh, int agents, unsigned seed) : _impl(std::make_unique<Impl>(seed)) {
    Impl& floor = *_impl;
    floor.query = dtAllocNavMeshQuery();
    floor.crowd = dtAllocCrowd();
    if (!floor.query || dtStatusFailed(floor.query->init(&mesh.detour(), 2048)) || !floor.crowd ||
        !floor.crowd->init(agents, CrowdGridRadius, &mesh.detour()))
        throw std::runtime_error("the floor's crowd could not be set up");
    // The crowd hands out its settings as read-only, so a copy is changed and stored back in the
    // same slot.
    dtObstacleAvoidanceParams avoidance = *floor.crowd->getObstacleAvoidanceParams(AvoidanceQuality);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    floor.crowd->setObstacleAvoidanceParams(AvoidanceQuality, &avoidance);

    floor.world.setGravity(btVector3(0, -9.81f, 0));
    floor.world.addRigidBody(&floor.ground);
    floor.goals.resize(3 * agents);
    for (int agent = 0; agent < agents; ++agent) {
        float at[3];
        dtPolyRef polygon = 0;
        floor.RandomPoint(at, &polygon);
        dtCrowdAgentParams params{};
        params.radius = AgentRadius;
        params.height = AgentHeight;
        params.maxAcceleration = AgentAcceleration;
        params.maxSpeed = AgentSpeed;
        params.collisionQueryRange = AgentRadius * 3;
        params.pathOptimizationRange = AgentRadius * 30;
        params.separationWeight = 2;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
        params.obstacleAvoidanceType = AvoidanceQuality;
        // addAgent returns the slot it used, or -1 when none is free. Requiring the loop's own
        // number keeps agents, goals and bodies on the same index.
        if (floor.crowd->addAgent(at, &params) != agent)
            throw std::runtime_error("the floor's crowd is full");
        floor.SendSomewhere(agent);
        floor.AddBody(at);
    }
}

// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
Floor::~Floor() = default;

double Floor::Step() {
    Impl& floor = *_impl;
    const auto start = std::chrono::steady_clock::now();
    // The crowd goes first, so the bodies receive the velocities of this frame and not of the
    // last.
    floor.crowd->update(FrameSeconds, nullptr);
    for (int agent = 0; agent < static_cast<int>(floor.bodies.size()); ++agent) {
        const dtCrowdAgent& walker = *floor.crowd->getAgent(agent);
        const float* goal = &floor.goals[3 * agent];
        // The distance is measured on the ground plane and compared squared, which avoids a root
        // and ignores differences in height.
        if (dtVdist2DSqr(walker.npos, goal) < Arrived * Arrived)
            floor.SendSomewhere(agent);
        // Each body follows its agent across the ground, as a troop's body follows its walk.
        btRigidBody& body = *floor.bodies[agent];
        const btVector3 velocity = body.getLinearVelocity();
        // Only the horizontal part is replaced. The vertical speed stays with the physics, or
        // gravity would be undone each frame.
        body.setLinearVelocity(btVector3(walker.vel[0], velocity.y(), walker.vel[2]));
    }
    // With 0 substeps Bullet takes one step of exactly the given length, so every call does the
    // same number of physics steps.
    floor.world.stepSimulation(FrameSeconds, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace ostrabay

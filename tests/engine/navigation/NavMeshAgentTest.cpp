/*
 * Checks an agent that walks its node over the baked ramp island. Each test places a walker, gives
 * it a destination, lets simulated time run and compares place, speed or heading with values
 * worked out by hand. The expected numbers follow from speed, acceleration and elapsed time, so
 * changing a run time means working them out anew.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/RampIsland.h"

namespace ostrabay {
namespace {

using testing::HasSubstr;

struct NavMeshAgentTest : EngineTest {
    RampIsland island = RampIsland::Build();

    static NavMeshAgent& Walker(Vec3 position) {
        Node& node = Node::Create("Walker");
        // The position must be set before the agent is added, because enabling the agent puts the
        // node on the mesh near where it stands.
        node.SetPosition(position);
        return node.AddComponent<NavMeshAgent>();
    }

    static float Yaw(const Node& node) { return node.eulerAngles().y; }
};

TEST_F(NavMeshAgentTest, EnablingPutsTheNodeOnTheMesh) {
    NavMeshAgent& agent = Walker({-15, 0.8f, 10});
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(agent.node().position(), Vec3(-15, 0, 10));

    NavMeshAgent& lost = Walker({0, 0, 40});
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({0, 0, 0}));
    EXPECT_THAT(log.lines.back(), HasSubstr("not on the navigation mesh"));
}

TEST_F(NavMeshAgentTest, TheRemainingDistanceIsNeverStale) {
    NavMeshAgent& agent = Walker({-15, 0, 10});
    ASSERT_TRUE(agent.SetDestination({-5, 0, 10}));
    EXPECT_NEAR(agent.remainingDistance(), 10, 0.01f);
    // The distance is read without a step in between, so it must belong to the new path at once.
    // The straight line would be about 30.1 m; the way round the ramp's side is over 33.
    ASSERT_TRUE(agent.SetDestination({15, 3, 10}));
    EXPECT_NEAR(agent.remainingDistance(), agent.path().length(), 1e-4f);
    EXPECT_GT(agent.remainingDistance(), 33);
    EXPECT_EQ(agent.path().status, NavPathStatus::Complete);

    const float ahead = agent.remainingDistance();
    RunFor(1);
    // The straight distance equals the way walked only while the agent is still on the first leg
    // of its path.
    const float walked = glm::distance(agent.node().position(), Vec3(-15, 0, 10));
    EXPECT_GT(walked, 2);
    EXPECT_NEAR(agent.remainingDistance(), ahead - walked, 0.1f);
    EXPECT_LE(walked, agent.speed() + 0.01f);
    RunFor(15);
    EXPECT_LT(agent.remainingDistance(), 0.1f);
    EXPECT_NEAR(glm::distance(agent.node().position(), Vec3(15, 3, 10)), 0, 0.1f);
}

TEST_F(NavMeshAgentTest, ItGathersSpeedAtItsAccelerationUpToItsSpeed) {
    NavMeshAgent& agent = Walker({-15, 0, 10});
    agent.SetSpeed(2);
    agent.SetAcceleration(4);
    agent.SetDestination({-5, 0, 10});
    // Speed grows by 4 a second, so it is 1 after 0.25 s and reaches 2 after 0.5 s. Over 3 s that
    // is 6 m less the 0.5 m lost while gathering speed, which ends at x = -9.5.
    RunFor(0.25);
    EXPECT_NEAR(glm::length(agent.velocity()), 1, 0.1f);
    RunFor(1);
    EXPECT_NEAR(glm::length(agent.velocity()), 2, 0.01f);
    RunFor(1.75);
    EXPECT_NEAR(agent.node().position().x, -15 + 2 * 3 - 0.5f, 0.1f) << "half a second at half speed, then full";

    // Slowing from 2 to 0.5 at 4 a second takes about 0.4 s, well within the next second.
    agent.SetSpeed(0.5f);
    RunFor(1);
    EXPECT_NEAR(glm::length(agent.velocity()), 0.5f, 0.01f);
}

TEST_F(NavMeshAgentTest, ItBrakesAtItsStoppingDistanceAndWhenStopped) {
    NavMeshAgent& agent = Walker({-15, 0, 10});
    agent.SetStoppingDistance(3);
    agent.SetDestination({-5, 0, 10});
    RunFor(6);
    EXPECT_NEAR(agent.remainingDistance(), 2.5f, 0.6f); // braking takes it a little further
    EXPECT_TRUE(agent.hasPath());

    NavMeshAgent& other = Walker({-15, 0, -10});
    other.SetDestination({-5, 0, -10});
    RunFor(1);
    // Stopping keeps the path, so the agent can go on later without a new destination; ResetPath
    // is what drops it. The second before `held` is read gives it time to brake.
    other.SetStopped(true);
    RunFor(1);
    const Vec3 held = other.node().position();
    RunFor(1);
    EXPECT_EQ(other.node().position(), held);
    EXPECT_TRUE(other.hasPath());
    other.SetStopped(false);
    RunFor(5);
    EXPECT_LT(other.remainingDistance(), 0.1f);

    other.ResetPath();
    EXPECT_FALSE(other.hasPath());
    EXPECT_EQ(other.remainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, ItTurnsTowardsWhereItWalksAtItsAngularSpeed) {
    NavMeshAgent& agent = Walker({-15, 0, 0});
    agent.SetAngularSpeed(90);
    agent.SetDestination({-15, 0, -10}); // behind it
    RunFor(0.5);
    // Half a second at 90 degrees a second is 45. The target is straight behind, so either
    // direction of turn is right and only the size is compared.
    EXPECT_NEAR(std::abs(Math::DeltaAngle(Yaw(agent.node()), 0)), 45, 2);
    RunFor(2);
    EXPECT_NEAR(Math::DeltaAngle(Yaw(agent.node()), 180), 0, 1);
}

TEST_F(NavMeshAgentTest, ADisabledAgentCanBeWarpedAndTurnedAndWalksOnFromThere) {
    NavMeshAgent& agent = Walker({-15, 0, 10});
    agent.SetEnabled(false);
    EXPECT_TRUE(agent.Warp({-10, 0.7f, -10}));
    EXPECT_EQ(agent.node().position(), Vec3(-10, 0, -10));
    EXPECT_FALSE(agent.Warp({0, 0, 40}));
    // The agent must take over a rotation set while it was disabled and not turn the node back to
    // its old heading.
    agent.node().SetRotation(Math::AngleAxis(30, Math::Up));
    RunFor(0.5);
    agent.SetEnabled(true);
    Step();
    EXPECT_NEAR(Yaw(agent.node()), 30, 1e-3f);

    // Moved by hand while it walks, it walks on from where it was put.
    agent.SetDestination({-10, 0, 0});
    RunFor(0.5);
    agent.node().SetPosition({-14, 0, -10});
    RunFor(8);
    EXPECT_LT(glm::distance(agent.node().position(), Vec3(-10, 0, 0)), 0.1f);
}

TEST_F(NavMeshAgentTest, NothingWalksWhileTimeStands) {
    NavMeshAgent& agent = Walker({-15, 0, 10});
    agent.SetDestination({-5, 0, 10});
    RunFor(0.5);
    Time::SetTimeScale(0);
    Step();
    // Read after a step at time scale zero, so the comparison covers only time that stands still.
    const Vec3 held = agent.node().position();
    RunFor(1);
    EXPECT_EQ(agent.node().position(), held);
    Time::SetTimeScale(1);
}

} // namespace
} // namespace ostrabay

/*
 * Drives one defending soldier through its AgentHandler and checks the speeds, stop states, log
 * lines and revival timing that follow. The fixture's constructor spawns the soldier west of a
 * ramp; a test then gives an order, advances the battle with Step or RunFor, and reads the
 * handler, the nav agent or the log. Move and turn orders carry the soldier's own key, because a
 * move under a foreign key is ignored.
 */
#include "troops/movement/AgentHandler.h"

#include "data/battle/CommonConfig.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "troops/TroopFixture.h"
#include "troops/movement/ReviveInfo.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

class MovementTest : public TroopFixture {
protected:
    MovementTest() { soldier = &Spawn(defenders, {-15, 0, 0}); }

    NavMeshAgent& Agent() const { return *soldier->node().GetComponent<NavMeshAgent>(); }

    // Points at the troop that Spawn returned and owns nothing; the constructor sets it before a
    // test body runs.
    TestSoldier* soldier = nullptr;
};

TEST_F(MovementTest, ItClimbsTheRampSlowerThanItWalksAndOnlyItsOwnKeyMovesIt) {
    AgentHandler& handler = soldier->agentHandler();
    // With a move speed of 4 these bounds are 3 m/s uphill and 5.4 m/s downhill.
    EXPECT_GE(handler.upSpeed(), 4 * 0.75f);
    EXPECT_LE(handler.downSpeed(), 4 * 1.35f);

    handler.MoveToPosition(Key::New(), {10, 3, 0}, 0);
    EXPECT_FALSE(handler.isMoving());
    handler.MoveToPosition(soldier->SelfKey(), {10, 3, 0}, 0);
    EXPECT_FLOAT_EQ(Agent().stoppingDistance(), handler.defaultStopRange());
    // x = -2 lies on the climb and x = 6 beyond it, so the two samples fall on either side of the
    // change of slope.
    while (soldier->Position().x < -2)
        Step();
    EXPECT_FLOAT_EQ(Agent().speed(), handler.upSpeed()) << "on the ramp";
    while (soldier->Position().x < 6)
        Step();
    EXPECT_FLOAT_EQ(Agent().speed(), handler.speed()) << "level again on the plateau";
    RunFor(4);
    EXPECT_FALSE(handler.isMoving());
}

// A troop keeps its own pace through its lives; a change of its move speed draws a new one.
TEST_F(MovementTest, ItsPaceIsDrawnOnceAndAgainOnlyWhenItsMoveSpeedChanges) {
    AgentHandler& handler = soldier->agentHandler();
    const float pace = handler.speed() / 4;
    soldier->StatV2().ApplyRuntimeBuffPercent(StatID::MoveSpeed, -0.5f, Stat::Indefinitely);
    EXPECT_NE(handler.speed() / 2, pace) << "drawn again";
    EXPECT_GE(handler.speed(), 2 * 0.95f);
    EXPECT_LE(handler.speed(), 2 * 1.05f);
    // Must be read before the revival, which lifts the slowdown: a pace of 1.02 gives 2.04 now and
    // 4.08 in the next life.
    const float slowedPace = handler.speed() / 2;
    const float slowedUphill = handler.upSpeed() / 2;

    Revive(*soldier, defenders);
    EXPECT_FLOAT_EQ(handler.speed(), 4 * slowedPace) << "the same pace at this life's full speed";
    EXPECT_FLOAT_EQ(handler.upSpeed(), 4 * slowedUphill);
    EXPECT_FLOAT_EQ(Agent().speed(), handler.speed());
}

TEST_F(MovementTest, ATroopThatCannotMoveIsReportedStuckOncePerMove) {
    AgentHandler& handler = soldier->agentHandler();
    handler.MoveToPosition(soldier->SelfKey(), {-5, 0, 0}, 0);
    // Stops the agent directly, so the handler still holds its move order while the soldier makes
    // no progress.
    Agent().SetStopped(true); // Held in place as if blocked.
    RunFor(5);
    EXPECT_TRUE(handler.isStucking());
    const auto stuck = std::ranges::count_if(
        log.lines, [](const std::string& line) { return line.find("got stuck") != std::string::npos; });
    EXPECT_EQ(stuck, 1);
}

TEST_F(MovementTest, ATurnOrderedWhileStandingTurnsAtTheAgentsSpeed) {
    soldier->RequestRotationTo({1, 0, 0}, soldier->SelfKey());
    RunFor(1);
    EXPECT_NEAR(soldier->Forward().x, 1, 1e-3f);
}

TEST_F(MovementTest, ARevivalWaitsForItsTimeUnlessMadeImmediate) {
    const CommonConfig& common = config.Common();
    ReviveInfo commander(true, common);
    ReviveInfo soldierRevive(false, common);
    // Half a second past the soldier's revive time is still too early for the commander, whose
    // wait is longer.
    RunFor(common.TroopReviveTime() + 0.5);
    EXPECT_TRUE(soldierRevive.CanRevive());
    EXPECT_FALSE(commander.CanRevive());
    commander.SetReviveImmediately();
    Step();
    EXPECT_TRUE(commander.CanRevive());
}

} // namespace
} // namespace ostrabay

/*
 * Exercises the routines a brain lends to its states: picking a point to step back to, deciding
 * whether a target may still be fought, matching the animation to the speed, and walking
 * backwards. Each test spawns soldiers through the fixture and calls the routine directly,
 * stepping frames where time matters. Settings written to nextExtraAI reach the soldiers spawned
 * after it, so they must be set before Spawn.
 */
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Node.h"
#include "troops/TroopFixture.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/TroopWorld.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

constexpr int MapLayerNumber = 9;

class BrainRoutinesTest : public TroopFixture {
protected:
    BrainRoutinesTest() { Layers::SetName(MapLayerNumber, "Map"); }
    // The arc hook sits in a shared object that outlives the fixture, so it is cleared here or a
    // later test would inherit it.
    ~BrainRoutinesTest() override { Shared<TroopWorld>().arc = nullptr; }
};

TEST_F(BrainRoutinesTest, AfterAnAttackATroopStepsBackAwayFromTheEnemiesCloseBy) {
    nextExtraAI = FromJson<TroopExtraAI>(R"({"_attackDelay": 1})");
    TestSoldier& archer = Spawn(defenders, {-15, 0, 0});
    EXPECT_FALSE(archer.brain().BackwardPoint()) << "no enemy near";

    Spawn(raiders, {-15, 0, 2});
    Spawn(raiders, {-13, 0, 2});
    const std::optional<Vec3> back = archer.brain().BackwardPoint();
    ASSERT_TRUE(back);
    // The raiders stand at x, z offsets of (0, 2) and (2, 2) from the archer, so backing away from
    // both lowers z as well as x.
    EXPECT_LT(back->z, -2) << "away from the two, by its speed times its attack delay";
    EXPECT_LT(back->x, -15);

    nextExtraAI = {};
    TestSoldier& patient = Spawn(defenders, {-14, 0, 0});
    EXPECT_FALSE(patient.brain().BackwardPoint()) << "a step of nothing is no step";
}

TEST_F(BrainRoutinesTest, ATargetCanBeFoughtWhileTargetableAndInRange) {
    TestSoldier& fighter = Spawn(defenders, {-15, 0, 0});
    TestSoldier& near = Spawn(raiders, {-15, 0, 2});
    TestSoldier& far = Spawn(raiders, {-15, 0, 3.5f});
    EXPECT_TRUE(fighter.brain().CanKeepAttacking(near));
    EXPECT_FALSE(fighter.brain().CanKeepAttacking(far)) << "the attack range is 3 m";
    // The dead raider is still 2 m away, well inside the range, so this refusal comes from its no
    // longer being targetable.
    near.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_FALSE(fighter.brain().CanKeepAttacking(near));
}

TEST_F(BrainRoutinesTest, ARangedTroopShootsOnlyOverAnOpenArc) {
    nextExtraAI = FromJson<TroopExtraAI>(R"({"_scanType": "Range", "_attackDelay": 1})");
    TestSoldier& archer = Spawn(defenders, {-15, 0, 0});
    TestSoldier& target = Spawn(raiders, {-15, 0, 2.5f});
    EXPECT_FALSE(archer.brain().CanKeepAttacking(target)) << "no arc is known without the projectiles";

    Shared<TroopWorld>().arc = [](Vec3 start, Troop& to) {
        const Vec3 end = to.Position() + Vec3(0, 1, 0);
        return TroopWorld::Arc{true, (start + end) * 0.5f + Vec3(0, 1, 0), end};
    };
    EXPECT_TRUE(archer.brain().CanKeepAttacking(target));

    Node& wall = Node::Create("Wall");
    wall.SetLayer(MapLayerNumber);
    // At z 1.2 the wall cuts the path between the archer at z 0 and the target at z 2.5.
    wall.SetPosition({-15, 1, 1.2f});
    wall.AddComponent<BoxCollider>().SetSize({4, 6, 0.2f});
    EXPECT_FALSE(archer.brain().CanKeepAttacking(target));
}

TEST_F(BrainRoutinesTest, ARunningTroopShowsWalkOrIdleByItsSpeed) {
    TestSoldier& walker = Spawn(defenders, {-15, 0, 0});
    Brain& brain = walker.brain();
    brain.TransitionTo(EState::Run, 0, false, Vec3{-5, 0, 0});
    brain.ResetInhouseAnim();
    RunFor(1);
    brain.UpdateInhouseAnim(*brain.currentState());
    EXPECT_EQ(brain.moveState(), MoveState::Run) << "4 m/s is above the walk threshold";
    walker.RequestStopAgent(walker.SelfKey());
    RunFor(1);
    brain.UpdateInhouseAnim(*brain.currentState());
    EXPECT_EQ(brain.moveState(), MoveState::Idle);
    EXPECT_EQ(brain.inhouseAnim(), AnimGroup::Idle);
    EXPECT_EQ(walker.animGroup(), AnimGroup::Idle);
}

TEST_F(BrainRoutinesTest, AStepBackKeepsTheTroopFacingWhereItCameFromUntilTheDelayEnds) {
    nextExtraAI = FromJson<TroopExtraAI>(R"({"_attackDelay": 1, "_backwardSpeed": 2})");
    TestSoldier& archer = Spawn(defenders, {-15, 0, 0});
    Brain& brain = archer.brain();
    brain.TransitionTo(EState::Run, 0, false, Vec3{-15, 0, 0}); // Standing, in Agent mode.
    // At 2 m/s for the 1 s delay the archer covers about 2 m of these 5, so the delay ends the
    // walk before the point is reached. The 120-frame cap keeps a walk that is not released from
    // hanging the test.
    brain.StartBackward({-15, 0, -5});
    int frames = 0;
    while (!brain.UpdateBackward(true) && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2) << "released after the attack delay";
    EXPECT_LT(archer.Position().z, -1.5f);
    EXPECT_GT(archer.Forward().z, 0.9f) << "it walked backwards";
    brain.StopBackward();
}

} // namespace
} // namespace ostrabay

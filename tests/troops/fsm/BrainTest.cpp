/*
 * Checks the state machine of Brain by the order of what its states record. TracedBrain registers
 * three TracedState objects that write entries, exits and updates into one shared Trace, and a
 * test compares the lines taken since the last Take. The brain is set up on a spawned soldier but
 * held by the fixture, so the tests drive its transitions and updates by hand.
 */
#include "troops/fsm/Brain.h"

#include "engine/core/Time.h"
#include "troops/TroopFixture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// Records its entries and exits; the Run state passes straight on to Attack when it is entered in sub-state 1.
struct Trace {
    std::vector<std::string> lines;
};

class TracedState : public State {
public:
    TracedState(EState eState, Trace& trace) : _trace(trace) { _eState = eState; }

protected:
    // Both lists are indexed by sub-state: 0 gives Idle with Agent, 1 gives Walk with Manual.
    void OnSetup() override {
        _subStateToAnims = {AnimGroup::Idle, AnimGroup::Walk};
        _subStateToMoveMethods = {MoveMethod::Agent, MoveMethod::Manual};
    }
    void OnEnter() override {
        // The line is written before the nested transition, otherwise Attack's entry would be
        // recorded ahead of Run's.
        _trace.lines.push_back(Format("enter {0}.{1}", eState(), subState()));
        if (eState() == EState::Run && subState() == 1)
            brain().TransitionTo(EState::Attack);
    }
    void OnExit() override { _trace.lines.push_back(Format("exit {0}", eState())); }
    void OnUpdate(bool heavy) override { _trace.lines.push_back(heavy ? "heavy" : "light"); }

private:
    Trace& _trace;
};

class TracedBrain : public Brain {
public:
    explicit TracedBrain(Trace& trace) : _trace(trace) {}

protected:
    // Die is left out on purpose of the list, which lets a test ask for a state the brain does not
    // have.
    void OnSetup() override {
        for (EState id : {EState::Idle, EState::Run, EState::Attack})
            AddState<TracedState>(id, _trace);
    }

private:
    Trace& _trace;
};

class BrainTest : public TroopFixture {
protected:
    BrainTest() {
        soldier = &Spawn(defenders, {-15, 0, 0});
        brain = std::make_unique<TracedBrain>(trace);
        brain->Setup(*soldier, soldier->SelfKey());
    }

    std::vector<std::string> Take() { return std::exchange(trace.lines, {}); }

    // Declared before the brain, so it is destroyed after it; the brain and its states hold
    // references to it.
    Trace trace;
    TestSoldier* soldier = nullptr;
    std::unique_ptr<TracedBrain> brain;
};

TEST_F(BrainTest, TransitionsExitThenEnterAndIgnoreWhatChangesNothing) {
    brain->TransitionTo(EState::Idle);
    brain->TransitionTo(EState::Idle);
    EXPECT_THAT(Take(), testing::ElementsAre("enter Idle.0"));
    // The third argument forces re-entry into the same state and sub-state, which is carried out
    // but logged as an error.
    brain->TransitionTo(EState::Idle, 0, true);
    EXPECT_THAT(Take(), testing::ElementsAre("exit Idle", "enter Idle.0"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Loop state detected"));

    // A different sub-state counts as a change, so no force is needed and no error is logged.
    brain->TransitionTo(EState::Idle, 1);
    EXPECT_THAT(Take(), testing::ElementsAre("exit Idle", "enter Idle.1"));
    EXPECT_EQ(brain->defaultAnim(), AnimGroup::Walk);
    EXPECT_EQ(brain->moveMethod(), MoveMethod::Manual);
    EXPECT_TRUE(brain->InState(EState::Idle, {0, 1}));
    EXPECT_FALSE(brain->InState(EState::Idle, 0));

    brain->TransitionTo(EState::Die);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("TransitionTo Die fail!"));
    EXPECT_TRUE(brain->InState(EState::Idle));
}

TEST_F(BrainTest, ATransitionInsideAnEntryLeavesTheBrainInTheLaterState) {
    brain->TransitionTo(EState::Idle);
    brain->TransitionTo(EState::Run, 1);
    // Run is entered and left within one call, so it ends up as the last state although it was not
    // updated once.
    EXPECT_THAT(Take(), testing::ElementsAre("enter Idle.0", "exit Idle", "enter Run.1", "exit Run", "enter Attack.0"));
    EXPECT_TRUE(brain->InState(EState::Attack));
    EXPECT_EQ(brain->lastState()->eState(), EState::Run);
}

TEST_F(BrainTest, TheEntryFrameIsAlwaysHeavyAndRequestsOfOtherStatesAreDropped) {
    brain->TransitionTo(EState::Idle);
    Take();
    // A light update is asked for, but it falls in the frame of the entry and is run as heavy.
    // After Step the request is honoured as given.
    brain->OnUpdate(false);
    Step();
    brain->OnUpdate(false);
    brain->OnUpdate(true);
    EXPECT_THAT(Take(), testing::ElementsAre("heavy", "light", "heavy"));

    State& idle = *brain->currentState();
    brain->TransitionTo(EState::Run);
    // Idle is no longer the current state, so its request must not touch the animation that Run
    // set for sub-state 0.
    brain->RequestChangeAnim(idle, AnimGroup::Throw);
    EXPECT_EQ(brain->defaultAnim(), AnimGroup::Idle);

    const Key stale = Key::New();
    // The key is not the one the brain uses, so Exit does nothing and no "exit Run" follows.
    brain->currentState()->Exit(stale);
    EXPECT_THAT(Take(), testing::ElementsAre("exit Idle", "enter Run.0"));
}

TEST_F(BrainTest, ThreeForcedShotsIntoTheMapBlockTargetsForTheAttackDelayAndThreeSeconds) {
    for (int i = 0; i < 2; ++i)
        brain->OnForceProjectileHitMap();
    EXPECT_TRUE(brain->RangeUnitMayCheckMapBlock());
    brain->OnForceProjectileHitMap();
    EXPECT_FALSE(brain->RangeUnitMayCheckMapBlock());
    // The extra 0.1 s carries the clock just past the end of the block.
    RunFor(soldier->Stat().AttackDelay() + 3.1);
    EXPECT_TRUE(brain->RangeUnitMayCheckMapBlock());
}

} // namespace
} // namespace ostrabay

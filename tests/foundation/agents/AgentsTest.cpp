/*
 * Checks two ways of spreading work over time: agents that share frames in turn, and timers driven
 * by a component. The agent fixture steps the engine, reads the slot the updater has reached and
 * asks each agent whether it may work in that frame. The timer tests first tick timers by hand
 * with chosen spans, then let a component tick them with the engine's scaled clock.
 */
#include "foundation/agents/FrequencyUpdate.h"
#include "foundation/agents/TimedBehaviour.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class FrequencyUpdateTest : public EngineTest {
protected:
    // The updater is in the scene before any agent listens. Agents are not handed a pointer to it.
    FrequencyUpdateTest() { update = &Node::Create("frequency").AddComponent<FrequencyUpdate>(); }

    // May be called again with a larger count: agents already there are kept, though resize may
    // move them, and are asked to listen once more along with the new ones.
    void Listen(int count) {
        agents.resize(static_cast<size_t>(count));
        for (FrequencyAgent& agent : agents)
            agent.StartListen();
    }

    // The positions allowed in this frame.
    std::vector<int> Allowed() const {
        // These are indexes into the test's own vector. They differ from the places in the
        // updater's list once an agent has left.
        std::vector<int> allowed;
        for (size_t i = 0; i < agents.size(); ++i)
            if (agents[i].Allow())
                allowed.push_back(static_cast<int>(i));
        return allowed;
    }

    // Steps to the next frame that allows the positions `slot` modulo 16, and gives the positions allowed in it.
    std::vector<int> AllowedAt(int slot) {
        // One full round visits each slot once, so a slot not met within it will not come and the
        // search can stop.
        for (int frame = 0; frame < FrequencyUpdate::FREQUENCY; ++frame) {
            Step();
            if (update->enabledSlot() == slot)
                return Allowed();
        }
        ADD_FAILURE() << "no frame allowed slot " << slot;
        return {};
    }

    FrequencyUpdate* update;
    std::vector<FrequencyAgent> agents;
};

TEST_F(FrequencyUpdateTest, EachAgentWorksInOneFrameOfSixteen) {
    Listen(40);
    // Places 3, 3 + 16 = 19 and 3 + 32 = 35 share a slot; the next would be 51, past the 40
    // agents.
    EXPECT_EQ(AllowedAt(3), (std::vector{3, 19, 35}));
    std::vector<int> times(40);
    // Sixteen consecutive frames make one round from whichever slot comes next, so each agent is
    // counted exactly once.
    for (int frame = 0; frame < 16; ++frame) {
        Step();
        for (int i : Allowed())
            ++times[static_cast<size_t>(i)];
    }
    EXPECT_EQ(times, std::vector<int>(40, 1));
}

// However many frames ran before, the first frame with agents allows the first position, so that a battle's heavy
// frames fall alike whatever came before it; an emptied list starts counting again.
TEST_F(FrequencyUpdateTest, TheFramesAreCountedFromTheFirstAgentNotByTheClock) {
    for (const int before : {0, 5, 11}) {
        SCOPED_TRACE(before);
        for (int frame = 0; frame < before; ++frame)
            Step();
        Listen(3);
        Step();
        EXPECT_EQ(Allowed(), std::vector{0});
        Step();
        EXPECT_EQ(Allowed(), std::vector{1});
        // Emptying the list is what restarts the count. The step after it runs a frame with no
        // agents before the next round of the loop.
        for (FrequencyAgent& agent : agents)
            agent.StopListen();
        Step();
    }
}

TEST_F(FrequencyUpdateTest, LeavingShiftsTheLaterAgentsAndClearingLowersEveryFlag) {
    Listen(3);
    // Listening twice does not take a second place, so the count stays at 3 and slot 5 has nobody.
    agents[0].StartListen();
    EXPECT_EQ(update->agentCount(), 3);
    EXPECT_EQ(AllowedAt(5), std::vector<int>());
    EXPECT_EQ(AllowedAt(1), std::vector{1});
    // When the first agent leaves, the second moves to place 0, so slot 0 now allows test position
    // 1.
    agents[0].StopListen();
    EXPECT_EQ(AllowedAt(0), std::vector{1});

    Listen(12);
    EXPECT_EQ(update->ClearAll(), 12);
    // A whole round is checked, since a single frame would show only one slot.
    for (int frame = 0; frame < 16; ++frame) {
        Step();
        EXPECT_EQ(Allowed(), std::vector<int>());
    }
}

TEST(TimerTest, SpansRunOutAndRepeat) {
    int calls = 0;
    Timer timer(0, [&] { ++calls; });
    // A zero span does not end at once: 0.06 seconds is too short, while 0.12 in total is enough.
    EXPECT_FALSE(timer.Tick(0.06f));
    EXPECT_TRUE(timer.Tick(0.06f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer.normalizedProgress(), 1);
    // A finished timer that is ticked again calls back again, so whoever owns it must stop ticking
    // once Tick returns true.
    timer.Tick(0.01f);
    EXPECT_EQ(calls, 2);

    int repeats = 0;
    RepeatingTimer repeating(1, [&] { ++repeats; });
    std::vector<int> after;
    for (int i = 0; i < 5; ++i) {
        // A repeating timer does not report an end. The third tick reaches 1.2 and fires; the
        // extra 0.2 is dropped, so two more ticks give 0.8, not 1.0.
        EXPECT_FALSE(repeating.Tick(0.4f));
        after.push_back(repeats);
    }
    EXPECT_EQ(after, (std::vector{0, 0, 1, 1, 1}));
    EXPECT_NEAR(repeating.normalizedProgress(), 0.8f, 1e-6);

    Timer silent(std::nanf(""), nullptr);
    EXPECT_THROW(silent.Tick(0.2f), std::logic_error);
}

class Clockwork : public TimedBehaviour {};

class TimedBehaviourTest : public EngineTest {};

TEST_F(TimedBehaviourTest, TicksItsTimersWithScaledTimeAndDropsFinishedOnes) {
    Clockwork& clock = Node::Create("clock").AddComponent<Clockwork>();
    int calls = 0;
    // The test holds its own share of the timer, so it can still read the progress after the
    // component has dropped it.
    const auto timer = std::make_shared<Timer>(0.5f, [&] { ++calls; });
    clock.StartTimer(timer);
    // Starting a timer that is already running is logged and ignored, so it is not ticked twice
    // per frame and calls back once.
    clock.StartTimer(timer);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Timer already exists!")));
    RunFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer->normalizedProgress(), 0);

    clock.StartTimer(timer);
    // With time scaled to zero a second of running leaves the timer where it is, so it has no part
    // in the progress read below.
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(calls, 1);
    Time::SetTimeScale(1);
    RunFor(0.2);
    clock.PauseTimer(timer);
    const float paused = timer->normalizedProgress();
    EXPECT_GT(paused, 0);
    RunFor(1);
    EXPECT_EQ(timer->normalizedProgress(), paused);
    clock.StartTimer(timer);
    clock.StopTimer(timer);
    // Stopping sets the progress back to zero, where pausing kept it.
    EXPECT_EQ(timer->normalizedProgress(), 0);
}

} // namespace
} // namespace ostrabay

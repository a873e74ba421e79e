/*
 * Checks what happens to references, signal listeners, tasks and routines when their owner is
 * destroyed or switched off. A test component starts coroutines that append to a trace shared with
 * the fixture, and the tests step frames of 1/60 s and compare the trace. Destroying a node takes
 * effect at the end of the frame, so a step has to follow before its references read as null.
 */
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::shared_ptr<std::vector<std::string>>;

struct Actor : Component {
    explicit Actor(Trace trace) : trace(std::move(trace)) {}

    void Note() { trace->push_back(node().name()); }

    Task<int> Work(double seconds) {
        trace->push_back("begin");
        co_await Delay(seconds);
        trace->push_back("end");
        co_return 7;
    }

    Task<> Await(Task<int> task) {
        const int result = co_await task;
        trace->push_back(std::to_string(result));
    }

    Task<> AwaitOutcome(Task<> task) {
        const bool isDone = co_await task.Finished();
        trace->push_back(isDone ? "done" : "cancelled");
    }

    // The node goes at the end of the frame in which Destroy is called, and the task is cancelled
    // while it waits. The word "resumed" must therefore never reach the trace.
    Task<> DestroyItself() {
        co_await NextFrame();
        node().Destroy();
        co_await WaitUntil([this] { return node().name().empty(); });
        trace->push_back("resumed");
    }

    Task<int> Throw() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    // The loop has no exit of its own. It ends only when its handle is stopped or its node is
    // switched off.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            trace->push_back("tick");
        }
    }

    Routine Outer() { co_await Tick(); }

    Trace trace;
};

struct LifetimeTest : EngineTest {
    Actor& Spawn(std::string name = "actor") { return Node::Create(std::move(name)).AddComponent<Actor>(trace); }

    Trace trace = std::make_shared<Trace::element_type>();
};

TEST_F(LifetimeTest, RefTurnsNullAtTheEndOfTheFrameAndStaysNullWhenItsSlotIsReused) {
    const Ref<Actor> actor = &Spawn();
    actor->node().Destroy();
    EXPECT_TRUE(actor);
    Step();
    // A new actor may take the slot just freed, and the old reference must not come to point at
    // it.
    Spawn();
    EXPECT_FALSE(actor);
    EXPECT_THROW(actor->Note(), NullRefError);
}

TEST_F(LifetimeTest, SignalCallsItsSnapshotButSkipsOwnersThatAreGone) {
    Signal<int> signal;
    auto first = std::make_unique<Object>(), doomed = std::make_unique<Object>();
    Actor& removed = Spawn("removed");
    signal.Add(first.get(), [&] {
        signal.Remove(&removed, &Actor::Note);
        signal.Add(&Spawn("late"), &Actor::Note);
        doomed.reset();
        first.reset();
    });
    signal.Add(&removed, &Actor::Note);
    signal.Add(doomed.get(), [&](int) { trace->push_back("doomed"); });
    // The first call works from the list as it stood: the removed listener still runs, the late
    // one waits for the next call, and the doomed one is skipped because its owner has gone. The
    // second call reaches only the late one.
    signal(1);
    signal(2);
    EXPECT_THAT(*trace, ElementsAre("removed", "late"));
}

TEST_F(LifetimeTest, TaskRunsAtOnceAndFollowsGameTime) {
    Actor& actor = Spawn();
    actor.Await(actor.Work(1));
    Time::SetTimeScale(0.5f);
    // At half speed 119 frames make 119/120 s of game time, just short of the delay. The next
    // frame completes it, and the awaiting task gets its 7 in that same frame.
    Step(119);
    EXPECT_THAT(*trace, ElementsAre("begin"));
    Step();
    EXPECT_THAT(*trace, ElementsAre("begin", "end", "7"));
}

TEST_F(LifetimeTest, RealDelaysRunOnWhileGameTimeStands) {
    Time::SetTimeScale(0);
    Spawn().AwaitOutcome(DelayRealtime(0.5));
    Spawn().AwaitOutcome(Delay(0.1));
    // Game time stands still, so the plain delay never ends and only the real one writes "done".
    // The 0.6 s are 36 frames.
    RunFor(0.6);
    EXPECT_THAT(*trace, ElementsAre("done"));
    EXPECT_EQ(Time::frameCount(), 36);
    EXPECT_EQ(Time::preciseTime(), 0);
    EXPECT_DOUBLE_EQ(Time::preciseUnscaledTime(), 0.6);
    EXPECT_GE(Time::realtime(), Time::preciseUnscaledTime()) << "without a host clock, real time is unscaled time";
}

TEST_F(LifetimeTest, AwaitingDoesNotOwnButCancellationPassesToTheAwaiter) {
    Actor &worker = Spawn(), &waiter = Spawn();
    waiter.Await(worker.Work(0.1));
    // The waiter's end leaves the worker's task running, so "end" is written but no "7" follows.
    // In the second half the worker goes instead, and its cancelled task cancels the one that
    // waits for it.
    waiter.node().Destroy();
    RunFor(1);
    EXPECT_THAT(*trace, ElementsAre("begin", "end"));

    const Task<> waiting = Spawn().Await(worker.Work(1));
    worker.node().Destroy();
    Step(2);
    EXPECT_EQ(waiting.status(), TaskStatus::Cancelled);
    EXPECT_EQ(TaskState::suspendedCount(), 0);
}

TEST_F(LifetimeTest, TaskMayDestroyItsOwner) {
    const Task<> task = Spawn().DestroyItself();
    Step(3);
    EXPECT_EQ(task.status(), TaskStatus::Cancelled);
    EXPECT_THAT(*trace, IsEmpty());
}

TEST_F(LifetimeTest, TokenCancelsAWaitAndWhenAllWaitsForTheSlowest) {
    CancelSource source;
    Spawn().AwaitOutcome(WhenAll(Delay(0.5), DelayFrames(2)));
    Spawn().AwaitOutcome(WhenAll(Delay(0.2), Delay(9, source.token())));
    RunFor(0.3);
    // The 0.2 s delay has already finished by now, yet cancelling the other part cancels the whole
    // WhenAll.
    source.Cancel();
    Step();
    EXPECT_THAT(*trace, ElementsAre("cancelled"));
    RunFor(0.2);
    EXPECT_THAT(*trace, ElementsAre("cancelled", "done"));
}

TEST_F(LifetimeTest, ExceptionPassesToTheAwaiterAndIsLoggedOnceWithItsPlace) {
    Actor& actor = Spawn();
    actor.Await(actor.Throw());
    Step(2);
    // Nobody awaits the outer task, so the exception ends there and is logged once under its name,
    // Await, not also under Throw.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Await"), HasSubstr("boom"))));
}

TEST_F(LifetimeTest, RoutineEndsWithDeactivationOrItsHandleAndDoesNotStartWhileInactive) {
    Actor& actor = Spawn();
    actor.Tick();
    Step();
    actor.node().SetActive(false);
    EXPECT_FALSE(actor.Tick().isRunning());
    actor.node().SetActive(true);
    // Switching the node on again does not revive the old routine, so this step adds no tick.
    Step();
    const Routine outer = actor.Outer();
    Step();
    // Stopping the outer routine also stops the inner one it is waiting for, so the last step
    // stays silent.
    outer.Stop();
    Step();
    EXPECT_THAT(*trace, ElementsAre("tick", "tick"));
}

} // namespace
} // namespace ostrabay

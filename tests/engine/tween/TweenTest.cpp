/*
 * Runs single tweens frame by frame and checks their curves, time, loops, ways of ending and the
 * node helpers. Most tests tween the number in a Dial, which reads and writes it through two
 * lambdas, and a shared trace records what was called. A frame is 1/60 s, so six steps are 0.1 s.
 * A tween ends by completing, by being killed or when its target goes; only the first calls
 * OnComplete and resumes an awaiter normally.
 */
#include "engine/tween/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

using Trace = std::shared_ptr<std::vector<std::string>>;

// Something that owns a number and tweens it.
struct Dial : Object {
    explicit Dial(Trace trace) : trace(std::move(trace)) {}

    // Both lambdas hold a bare pointer to the dial. Passing the dial as the target is what ends
    // the tween when the dial is destroyed, before either could be called on it.
    Tween Turn(float end, float seconds) {
        return Tween::To(this, [this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }

    // The word is written only if the tween completes: a cancelled wait never gets past co_await.
    Task<> AwaitTurn(float end, float seconds) {
        co_await Turn(end, seconds);
        trace->push_back("turned");
    }

    void Note(std::string what) { trace->push_back(std::move(what)); }

    float value = 0;
    // Shared with the fixture, so it can still be read after the dial is gone.
    Trace trace;
};

struct TweenTest : EngineTest {
    // Must stay above the dial, whose initializer copies this pointer: members are initialized in
    // the order of their declaration.
    Trace trace = std::make_shared<Trace::element_type>();
    std::unique_ptr<Dial> dial = std::make_unique<Dial>(trace);
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndTheCommonOnesHaveTheirShape) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-5) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-5) << EnumName(ease);
    }
    // 1 - 0.5 * 0.5 = 0.75, while the In curve below gives 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.5f), 0.5f);
    // The Back curves leave the range on purpose: above 1 before they settle, or below 0 as they
    // set off. Code that uses an eased value can't count on 0 to 1.
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_LT(Eased(Ease::InBack, 0.2f), 0);
}

TEST_F(TweenTest, GoesToItsEndWithOutQuadByDefaultAndCompletesOnTime) {
    const Tween tween = dial->Turn(10, 0.2f).OnComplete({dial.get(), [this] { dial->Note("complete"); }});
    // Six of twelve frames are half the time, and the default ease has then covered 0.75 of the
    // way to 10.
    Step(6);
    EXPECT_NEAR(dial->value, 7.5f, 1e-3);
    // Eleven frames are one short of the end, so nothing may have completed yet.
    Step(5);
    EXPECT_TRUE(tween.isActive());
    EXPECT_THAT(*trace, IsEmpty());
    Step();
    // An exact comparison: the last frame must write the end value itself, not something near it.
    EXPECT_EQ(dial->value, 10);
    EXPECT_FALSE(tween.isActive());
    EXPECT_TRUE(tween.task().isDone());
    EXPECT_THAT(*trace, ElementsAre("complete"));
}

TEST_F(TweenTest, ScaledTimeStopsWithTheGameAndUnscaledTimeRunsOn) {
    Dial other(trace);
    dial->Turn(1, 0.5f).SetEase(Ease::Linear);
    other.Turn(1, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(dial->value, 0);
    EXPECT_EQ(other.value, 1);
    // The second at scale 0 used up none of the dial's 0.5 s, so 0.25 s from here is half way.
    Time::SetTimeScale(1);
    RunFor(0.25);
    EXPECT_NEAR(dial->value, 0.5f, 1e-3);
}

TEST_F(TweenTest, DelayWaitsInItsOwnTimeAndTheStartIsReadWhenItEnds) {
    dial->Turn(10, 0.1f).SetDelay(0.5f).SetEase(Ease::Linear);
    RunFor(0.25);
    // Set during the delay, so it becomes the start. After the delay, half of the 0.1 s leads from
    // 6 to 8; a start read at creation would give 5.
    dial->value = 6;
    RunFor(0.25);
    EXPECT_NEAR(dial->value, 6, 1e-3);
    RunFor(0.05);
    EXPECT_NEAR(dial->value, 8, 1e-3);
}

TEST_F(TweenTest, LoopsRestartRunBackOrGoOnAndForeverNeverCompletes) {
    struct Case {
        LoopType type;
        int count;
        float afterOneAndAHalfRuns;
        float atTheEnd;
    };
    // After 0.75 s each tween is half way through its second run: from 0 again, on the way back
    // from 10, or from 10 on towards 20. A count of -1 means forever, so the last case is back at
    // 0 after 1 s and still active.
    for (const Case& c : {Case{LoopType::Restart, 2, 5, 10}, Case{LoopType::Yoyo, 2, 5, 0},
                          Case{LoopType::Incremental, 2, 15, 20}, Case{LoopType::Yoyo, -1, 5, 0}}) {
        Dial looped(trace);
        const Tween tween = looped.Turn(10, 0.5f).SetEase(Ease::Linear).SetLoops(c.count, c.type);
        RunFor(0.75);
        EXPECT_NEAR(looped.value, c.afterOneAndAHalfRuns, 1e-3) << EnumName(c.type);
        RunFor(0.25);
        EXPECT_NEAR(looped.value, c.atTheEnd, 1e-3) << EnumName(c.type);
        EXPECT_EQ(tween.isActive(), c.count < 0);
        tween.Kill();
    }
}

TEST_F(TweenTest, KillingByHandleTargetOrAllNeverCompletesAndCancelsTheAwaiter) {
    Dial spared(trace), survivor(trace);
    // Starts at once and runs up to its co_await, so its tween already belongs to the dial when
    // the kills come.
    const Task<> awaiting = dial->AwaitTurn(1, 1);
    dial->Turn(1, 1).OnComplete({dial.get(), [this] { dial->Note("completed"); }});
    const Tween byHandle = spared.Turn(1, 1);
    survivor.Turn(1, 1).SurviveKillAll();
    Step();

    byHandle.Kill();
    // The awaited turn and the plain one. The tween killed by its handle has another target.
    EXPECT_EQ(Tween::KillOf(*dial), 2);
    // One tween is still running, but it asked to survive and is neither killed nor counted.
    EXPECT_EQ(Tween::KillAll(), 0);
    EXPECT_EQ(byHandle.task().status(), TaskStatus::Cancelled);
    // Cancelling the tween reaches the coroutine that awaits it, so "turned" is never written.
    EXPECT_EQ(awaiting.status(), TaskStatus::Cancelled);
    RunFor(1);
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_EQ(survivor.value, 1);
    // The single frame before the kill moved it by 1 - (59/60)^2, about 0.03.
    EXPECT_LT(spared.value, 0.1f);
}

TEST_F(TweenTest, AwaitingResumesWhenTheTweenCompletes) {
    const Task<> awaiting = dial->AwaitTurn(3, 0.1f);
    RunFor(0.1);
    EXPECT_TRUE(awaiting.isDone());
    EXPECT_THAT(*trace, ElementsAre("turned"));
}

TEST_F(TweenTest, StoppingItsTaskKillsTheTween) {
    const Tween tween = dial->Turn(1, 1);
    // Stopped before its first frame, so the value was never written and is exactly 0.
    tween.task().Stop();
    Step();
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(dial->value, 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneStopsSilently) {
    Node& node = Node::Create("mover");
    const Tween moving = Tween::MoveLocal(node, Vec3(5, 0, 0), 1);
    const Tween turning = dial->Turn(5, 1);
    Step();
    // Two ways for a target to go: a node is destroyed through the scene, and the dial is simply
    // deleted. Neither tween may touch its target in the second that follows.
    node.Destroy();
    dial.reset();
    RunFor(1);
    EXPECT_FALSE(moving.isActive());
    EXPECT_FALSE(turning.isActive());
    EXPECT_EQ(turning.task().status(), TaskStatus::Cancelled);
}

TEST_F(TweenTest, ATargetMayDestroyItselfOrKillEverythingFromItsOwnCallbacks) {
    Dial* raw = dial.get();
    // With OutQuad the value is about 0.31 after one frame and 0.56 after the second, so the dial
    // is deleted in the second, while its own tween is still calling it. The lambda captures the
    // fixture, not the dial, and so can reset the pointer.
    raw->Turn(1, 0.1f).OnUpdate({raw, [this] {
                                     if (dial->value > 0.5f)
                                         dial.reset();
                                 }});
    auto other = std::make_unique<Dial>(trace);
    // The reset destroys the callback's owner while the callback runs. What follows is a static
    // call that uses nothing captured.
    other->Turn(1, 0.2f).OnComplete({other.get(), [&] {
                                         other.reset();
                                         Tween::KillAll();
                                     }});
    // Without a target nothing but a kill can end it before its 5 s are over, so its end shows
    // that KillAll worked from inside a callback.
    const Tween late = Tween::To(nullptr, [] { return 0.f; }, [](float) {}, 1.f, 5);
    RunFor(1);
    EXPECT_EQ(dial, nullptr);
    EXPECT_EQ(other, nullptr);
    EXPECT_FALSE(late.isActive());
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, ColoursAndVectorsMoveEveryChannelAlongTheEase) {
    Color colour = Color::Rgb(0x000000, 0);
    Vec3 place{0, 0, 0};
    Tween::To(
        dial.get(), [&] { return colour; }, [&](Color c) { colour = c; }, Color::Rgb(0xffffff), 0.5f)
        .SetEase(Ease::Linear);
    Tween::To(dial.get(), [&] { return place; }, [&](Vec3 v) { place = v; }, Vec3(4, -8, 2), 0.5f);
    Step(15);
    // Alpha goes from 0 to 1 along with the colour, so all four channels are half way.
    EXPECT_THAT((std::array{colour.r, colour.g, colour.b, colour.a}), testing::Each(FloatNear(0.5f, 1e-4)));
    // The default ease stands at 0.75 at half time: 0.75 of 4, -8 and 2.
    EXPECT_THAT((std::array{place.x, place.y, place.z}),
                ElementsAre(FloatNear(3, 1e-4), FloatNear(-6, 1e-4), FloatNear(1.5f, 1e-4)));
    Step(15);
    EXPECT_EQ(colour, Color::Rgb(0xffffff));
    EXPECT_EQ(place, Vec3(4, -8, 2));
}

TEST_F(TweenTest, NodeConveniencesMoveTurnScaleAndSpinPastAFullTurn) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({0, 10, 0});
    Node& node = Node::Create("node", &parent);
    // Move takes a world position. The parent stands at y = 10, so y = 12 in the world is the
    // local 2 checked below.
    Tween::Move(node, Vec3(1, 12, 0), 0.5f);
    Tween::Scale(node, 2, 0.5f);
    Tween::RotateLocal(node, Math::Euler({0, 90, 0}), 0.5f);
    Node& wheel = Node::Create("wheel");
    // A full turn ends at the rotation it started from, so only a tween that counts the angle
    // itself can show it. The angles are read back between 0 and 360: after 0.5 s -180 reads as
    // 180, and after 1.25 s -450 reads as 270.
    Tween::Spin(wheel, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(-1);
    RunFor(0.5);
    EXPECT_NEAR(glm::distance(node.localPosition(), Vec3(1, 2, 0)), 0, 1e-4);
    EXPECT_EQ(node.localScale(), Vec3(2));
    EXPECT_NEAR(node.localEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(wheel.localEulerAngles().z, 180, 1e-3);
    RunFor(0.75);
    EXPECT_NEAR(wheel.localEulerAngles().z, 270, 1e-3);
}

TEST_F(TweenTest, JumpArcsAndLandsWhilePunchAndShakeComeBackToTheStart) {
    Node &jumper = Node::Create("jumper"), &puncher = Node::Create("puncher"), &shaker = Node::Create("shaker");
    shaker.SetLocalPosition({3, 0, 0});
    Tween::Jump(jumper, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Tween::PunchPosition(puncher, {0, 1, 0}, 1).SetEase(Ease::Linear);
    Tween::ShakePosition(shaker, 1, {0.5f, 0.5f, 0}, 20);
    float highestPunch = 0, widestShake = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Frame 29 is the thirtieth step, so half of the second has passed: the jumper is half way
        // to x = 4 and at its full height of 2.
        if (frame == 29)
            EXPECT_NEAR(glm::distance(jumper.position(), Vec3(2, 2, 0)), 0, 0.01f);
        // The peaks fall on no fixed frame, so the largest values are gathered over the whole run.
        highestPunch = std::max(highestPunch, puncher.position().y);
        widestShake = std::max(widestShake, glm::distance(shaker.position(), Vec3(3, 0, 0)));
    }
    EXPECT_EQ(jumper.position(), Vec3(4, 0, 0));
    EXPECT_GT(highestPunch, 0.5f);
    EXPECT_NEAR(glm::length(puncher.position()), 0, 1e-5);
    EXPECT_GT(widestShake, 0.2f);
    // Up to 0.5 in x and in y at once gives about 0.71 along the diagonal.
    EXPECT_LE(widestShake, 0.5f * std::sqrt(2.f) + 1e-4f);
    EXPECT_EQ(shaker.position(), Vec3(3, 0, 0));
}

TEST_F(TweenTest, PathGoesThroughItsPointsAtAnEvenSpeedAndNamesEachOneOnceEvenInALongFrame) {
    Node& walker = Node::Create("walker");
    std::vector<int> heading;
    // From the origin the legs are 1, 1 and 2 m long. An even speed spends the time by length, not
    // equally on each leg.
    Tween::Path(walker, {{1, 0, 0}, {1, 0, 1}, {1, 0, 3}}, 0.3f)
        .SetEase(Ease::Linear)
        .OnWaypoint({&walker, [&](int index) { heading.push_back(index); }});
    Step();
    // Index 0 is the start itself, so three points give the four indices 0 to 3.
    EXPECT_THAT(heading, ElementsAre(0));
    // 1/3 of 0.3 s covers 4/3 of the 4 m.
    Step(5);
    EXPECT_NEAR(glm::distance(walker.position(), Vec3(1, 0, 1.f / 3)), 0, 1e-3);
    // A frame now covers about 0.8 s, more than the 0.2 s left, so the last points are passed in
    // one frame and each must still be named once.
    Time::SetTimeScale(50);
    Step(2);
    EXPECT_THAT(heading, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(walker.position(), Vec3(1, 0, 3));
}

TEST_F(TweenTest, ACurvedPathStillPassesThroughEveryPoint) {
    Node& walker = Node::Create("walker");
    std::vector<Vec3> passed;
    // The callback reads the position when it is called, so the list holds where the walker really
    // was: at the start, at the turn and at the end.
    Tween::Path(walker, {{2, 0, 2}, {4, 0, 0}}, 1, PathShape::Curved)
        .SetEase(Ease::Linear)
        .OnWaypoint({&walker, [&] { passed.push_back(walker.position()); }});
    RunFor(1);
    ASSERT_EQ(passed.size(), 3u);
    EXPECT_NEAR(glm::distance(passed[2], Vec3(4, 0, 0)), 0, 1e-5);
    // The point of the turn is reached within one frame's travel.
    EXPECT_LT(glm::distance(passed[1], Vec3(2, 0, 2)), 0.1f);
}

} // namespace
} // namespace ostrabay

/*
 * Builds sequences of tweens, pauses and callbacks on one node and checks their timing, their
 * order, their restart and who may join. Callbacks write a word into a trace that the tests
 * compare at the end. Once a tween is appended, the sequence runs it and ends it.
 */
#include "engine/tween/TweenSequence.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;

struct TweenSequenceTest : EngineTest {
    // The callback belongs to the node and keeps its own copy of the word, but writes through the
    // fixture.
    Callback<> Note(std::string what) {
        return {&node, [this, what] { trace.push_back(what); }};
    }

    Node& node = Node::Create("card");
    std::vector<std::string> trace;
};

TEST_F(TweenSequenceTest, EachStepStartsWhereTheLastEndedAndCallsComeInOrderAcrossALongFrame) {
    TweenSequence sequence(&node);
    // The first move fills 0 to 0.5 s with the scale beside it, the pause lasts to 1 s and the
    // second move to 1.5 s. A joined tween that is shorter adds nothing to the duration.
    sequence.Append(Tween::MoveLocal(node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::Scale(node, 2, 0.25f))
        .AppendCallback(Note("moved"))
        .AppendInterval(0.5f)
        .Append(Tween::MoveLocal(node, {1, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("raised")))
        .AppendCallback(Note("end"));
    sequence.OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(sequence.duration(), 1.5f);

    RunFor(0.25);
    EXPECT_NEAR(node.localPosition().x, 0.5f, 1e-3);
    EXPECT_EQ(node.localScale(), Vec3(2));
    RunFor(0.5);
    EXPECT_EQ(node.localPosition(), Vec3(1, 0, 0));
    EXPECT_THAT(trace, ElementsAre("moved"));
    RunFor(0.5);
    // At 1.25 s the second move is half done.
    EXPECT_NEAR(node.localPosition().y, 0.5f, 1e-3);
    EXPECT_EQ(node.localPosition().x, 1);

    // At this scale the last 0.25 s pass within a frame, and the callbacks must still come in the
    // order of the timeline.
    Time::SetTimeScale(100);
    Step(2);
    EXPECT_EQ(node.localPosition(), Vec3(1, 1, 0));
    EXPECT_THAT(trace, ElementsAre("moved", "raised", "end", "complete"));
}

TEST_F(TweenSequenceTest, ARestartedRunPutsItsTweensBackAndCallsAgain) {
    TweenSequence sequence(&node);
    sequence.AppendCallback(Note("begin")).Append(Tween::MoveLocal(node, {2, 0, 0}, 0.5f).SetEase(Ease::Linear));
    sequence.SetLoops(3);
    // Half way through the second run x is 1 only if the node was first put back to 0.
    RunFor(0.75);
    EXPECT_NEAR(node.localPosition().x, 1, 1e-3);
    RunFor(0.75);
    EXPECT_EQ(node.localPosition().x, 2);
    EXPECT_THAT(trace, ElementsAre("begin", "begin", "begin"));
    EXPECT_FALSE(sequence.isActive());
}

TEST_F(TweenSequenceTest, KillingTheSequenceKillsItsTweensAndOnlyNewTweensMayJoin) {
    TweenSequence sequence(&node);
    const Tween step = Tween::MoveLocal(node, {1, 0, 0}, 1);
    sequence.Append(step);
    EXPECT_THROW(sequence.Append(step), std::logic_error);
    // An endless tween has no end at which a next step could start.
    EXPECT_THROW(sequence.Append(Tween::Scale(node, 2, 1).SetLoops(-1)), std::logic_error);
    Step();
    // The interval is accepted and Append throws. Its argument has been created by then, so that
    // tween counts below.
    EXPECT_THROW(sequence.AppendInterval(1).Append(Tween::Scale(node, 2, 1)), std::logic_error);
    // The sequence, and the two tweens it turned away, which run on their own.
    EXPECT_EQ(Tween::KillOf(node), 3);
    // The step is not in the count above, but it ends with its sequence.
    EXPECT_EQ(step.task().status(), TaskStatus::Cancelled);
    RunFor(1);
    EXPECT_LT(node.localPosition().x, 0.1f);
}

} // namespace
} // namespace ostrabay

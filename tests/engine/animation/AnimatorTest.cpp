/*
 * Drives an animator by hand or through engine frames and checks the pose, the clock and the
 * events that come out. The fixture stores three small clips as content, and a helper builds
 * figures that write their raised events into one shared trace, so event order can be compared
 * across steps and figures. Most checks play or fade to a state, advance it by a chosen time, then
 * read weights, bone rotations or the trace. The last test reads broken clips directly, without a
 * figure, and checks the error each one throws.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Beat lists its events out of time order, b at 0.6 before a at 0.2, so a trace that reads a, b
// shows that playback goes by time and not by place in the text.
struct AnimatorTest : EngineTest {
    AnimatorTest() {
        Content::Put("test-clips/Beat.xml", R"(<clip length="1" loop="true">
            <bone name="Hips" move="0: 0 0 0, 0.5: 0 0.1 0, 1: 0 0 0"/>
            <event time="0.6" name="b"/><event time="0.2" name="a"/>
          </clip>)");
        Content::Put("test-clips/Once.xml", R"(<clip length="1">
            <event time="0" name="start"/><event time="0.5" name="mid"/><event time="1" name="end"/>
          </clip>)");
        Content::Put("test-clips/Raise.xml", R"(<clip length="1">
            <bone name="RightUpperArm" rotate="0: -90 0 0, 1: -90 0 0"/>
          </clip>)");
    }

    Animator& Figure(std::string name = "figure") {
        Animator& animator = Node::Create(std::move(name)).AddComponent<Animator>();
        for (const char* state : {"Beat", "Once", "Raise"})
            animator.SetState(state, std::string("test-clips/") + state);
        // The trace belongs to the fixture, so several figures in one test write to the same list.
        // This listener is added before those of the tests, which is why an event is on record
        // even when a later listener switches the state or destroys the figure.
        animator.onEvent.Add(&animator, [this](const std::string& event) { trace.push_back(event); });
        return animator;
    }

    // The angle to the identity rotation is in degrees and has no sign, so Raise's key of -90
    // reads as 90.
    static float ArmAngle(Animator& animator) {
        return Math::Angle(animator.bone("RightUpperArm")->localRotation(), Quat());
    }

    std::vector<std::string> trace;
};

TEST_F(AnimatorTest, BonesAreThereFromCreationInTheRestPoseAndAreNeverMadeTwice) {
    Node& figure = Node::Create("figure", nullptr, false);
    Animator& animator = figure.AddComponent<Animator>();
    ASSERT_NE(animator.bone("Head"), nullptr);
    EXPECT_EQ(animator.bone("Tail"), nullptr);
    EXPECT_GT(animator.bone("Head")->position().y, 1);
    EXPECT_NEAR(animator.bone("LeftFoot")->position().y, 0, 0.05f);
    EXPECT_LT(animator.bone("LeftHand")->position().x, 0);
    const int children = figure.childCount();
    // A second build on the same node must find the bones already there. It hands them back in the
    // rig's fixed order, where index 8 is RightHand.
    Rig::Build(figure);
    EXPECT_EQ(figure.childCount(), children);
    EXPECT_EQ(figure.FindDescendant("RightHand"), Rig::Build(figure)[8]);
}

TEST_F(AnimatorTest, EventsComeOnceEachAndInOrderEvenAcrossLongSteps) {
    Animator& looping = Figure();
    looping.Play("Beat");
    // The first 2.5 s pass a, b, a, b, a and the next 2.5 s start halfway through a round, giving
    // b, a, b, a, b. An event lost or repeated where the two steps meet would break the
    // alternation.
    looping.Advance(2.5f);
    looping.Advance(2.5f);
    EXPECT_THAT(trace, ElementsAre("a", "b", "a", "b", "a", "b", "a", "b", "a", "b"));
    EXPECT_NEAR(looping.stateTime(), 0, 1e-4);

    trace.clear();
    Animator& once = Figure("once");
    once.Play("Once");
    once.Advance(0.25f);
    // This step runs far past the end of a clip that does not loop: mid and end are raised, the
    // time stops at 1, and the same step again raises nothing.
    once.Advance(5);
    once.Advance(5);
    EXPECT_THAT(trace, ElementsAre("start", "mid", "end"));
    EXPECT_EQ(once.stateTime(), 1);
}

TEST_F(AnimatorTest, ACrossFadeShiftsTheWeightsOverFixedTimeWhateverTheSpeed) {
    Animator& animator = Figure();
    animator.Play("Beat");
    animator.SetSpeed(3);
    animator.CrossFade("Raise", 0.2f);
    EXPECT_EQ(animator.Weight("Raise"), 0);
    EXPECT_EQ(animator.Weight("Beat"), 1);
    // The fade runs on unscaled clip time: 0.1 s of a 0.2 s fade gives a weight of 0.5, although
    // speed 3 moves the clip by 0.3 s. Beat has no keys for the arm, so halfway to Raise's 90
    // degrees is 45.
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(animator.Weight("Raise"), 0.5f);
    EXPECT_FLOAT_EQ(animator.Weight("Beat"), 0.5f);
    EXPECT_NEAR(ArmAngle(animator), 45, 0.1f);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.Weight("Raise"), 1);
    EXPECT_EQ(animator.Weight("Beat"), 0);
    EXPECT_NEAR(ArmAngle(animator), 90, 0.1f);
}

TEST_F(AnimatorTest, FadingToThePlayingStateStartsItAgain) {
    Animator& animator = Figure();
    animator.Play("Beat");
    animator.Advance(0.7f);
    animator.CrossFade("Beat", 0.1f);
    EXPECT_EQ(animator.stateTime(), 0);
    // Beat had already raised a and b by 0.7 s. Starting again at 0 and moving to 0.3 s passes
    // only a, at 0.2 s.
    animator.Advance(0.3f);
    EXPECT_THAT(trace, ElementsAre("a", "b", "a"));
}

TEST_F(AnimatorTest, AListenerMaySwitchTheStateAndTheOldStatesLaterEventsAreDropped) {
    Animator& animator = Figure();
    animator.onEvent.Add(&animator, [&](const std::string& event) {
        if (event == "a")
            animator.Play("Once");
    });
    animator.Play("Beat");
    // Two seconds of Beat would raise a, b, a, b, but the first a switches to Once and the rest is
    // dropped. What is left of the step is not spent on Once either, or start and mid would
    // already be in the trace.
    animator.Advance(2);
    EXPECT_EQ(animator.state(), "Once");
    EXPECT_THAT(trace, ElementsAre("a"));
    animator.Advance(0.6f);
    EXPECT_THAT(trace, ElementsAre("a", "start", "mid"));
}

TEST_F(AnimatorTest, OnlyTheIncomingStateRaisesEvents) {
    Animator& animator = Figure();
    animator.Play("Beat");
    animator.Advance(0.1f);
    animator.CrossFade("Raise", 0.5f);
    // Beat moves from 0.1 s past its a at 0.2 s while it fades out. The trace stays empty because
    // Raise, the incoming state, has no events.
    animator.Advance(0.4f);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(AnimatorTest, UnscaledPlaysOnWhileTheGameIsPausedAndSpeedScalesTheClip) {
    Animator &scaled = Figure("scaled"), &unscaled = Figure("unscaled"), &fast = Figure("fast");
    for (Animator* animator : {&scaled, &unscaled, &fast})
        animator->Play("Once");
    unscaled.SetUnscaled(true);
    fast.SetSpeed(2);
    RunFor(0.25);
    Time::SetTimeScale(0);
    RunFor(0.25);
    EXPECT_NEAR(scaled.stateTime(), 0.25f, 1e-4);
    EXPECT_NEAR(unscaled.stateTime(), 0.5f, 1e-4);
    EXPECT_NEAR(fast.stateTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, AFigureMayBeDestroyedOrSwitchedOffFromItsOwnEvent) {
    Animator &doomed = Figure("doomed"), &pooled = Figure("pooled");
    doomed.onEvent.Add(&doomed, [&] { doomed.node().Destroy(); });
    pooled.onEvent.Add(&pooled, [&] { pooled.node().SetActive(false); });
    const Ref<Animator> ref = &doomed;
    doomed.Play("Beat");
    pooled.Play("Beat");
    // At this scale one frame of 1/60 s covers about 1.67 s of Beat, enough for a, b, a, b. Each
    // figure adds just one a, so both ways of ending must also stop the events still due in that
    // same step.
    Time::SetTimeScale(100);
    Step(2);
    EXPECT_FALSE(ref);
    EXPECT_THAT(trace, ElementsAre("a", "a"));
    // Switching the node off puts the state's time back to 0 instead of leaving it where the event
    // was raised.
    EXPECT_EQ(pooled.stateTime(), 0);
}

TEST_F(AnimatorTest, AMissingStateIsAnErrorThatKeepsThePose) {
    Animator& animator = Figure();
    animator.Play("Raise");
    animator.Play("Dance");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Dance")));
    EXPECT_EQ(animator.state(), "Raise");
    EXPECT_FALSE(animator.HasState("Dance"));
    EXPECT_FLOAT_EQ(animator.length("Once"), 1);
}

TEST_F(AnimatorTest, ATemplateNamesTheFoldersOfClipsAndTheLaterFolderWins) {
    Content::Put("test-clips/more/Beat.xml", R"(<clip length="3"/>)");
    Animator& animator =
        Build(R"(<node><Animator clips="test-clips, test-clips/more" speed="2"/></node>)").RequireComponent<Animator>();
    // Both folders hold a Beat, of length 1 and 3, and the one named last is used. Raise is found
    // only in the first folder and stays available.
    EXPECT_FLOAT_EQ(animator.length("Beat"), 3);
    EXPECT_FLOAT_EQ(animator.length("Raise"), 1);
    EXPECT_FALSE(animator.HasState("Idle"));
    EXPECT_EQ(animator.speed(), 2);
}

TEST(AnimationClipTest, ABrokenClipNamesItsFileLineAndFault) {
    const struct {
        const char* body;
        const char* fault;
    } cases[] = {
        {R"(<bone name="Tail" rotate="0: 0 0 0"/>)", "no bone Tail"},
        {R"(<bone name="Head" rotate="0.5: 0 0 0, 0.2: 1 0 0"/>)", "rise in time"},
        {R"(<bone name="Head" rotate="0.5: 0 0 0, 2: 1 0 0"/>)", "rise in time"},
        {R"(<bone name="Head" move="0: 0 0"/>)", "not TIME: X Y Z"},
        {R"(<bone name="Head" move="0: 0 0 0 wobbly"/>)", "not TIME: X Y Z"},
        {R"(<bone name="Head" move="0: 0 0 0"/><bone name="Head"/>)", "has keys already"},
        {R"(<event time="1.5" name="late"/>)", "outside the clip"},
        {R"(<key/>)", "unknown element"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("<clip length=\"1\">\n") + c.body + "\n</clip>";
        try {
            AnimationClip::Read(Markup::Parse(text, "animations/Bad.xml"), "animations/Bad");
            ADD_FAILURE() << c.body;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file, "animations/Bad.xml");
            EXPECT_EQ(error.line, 2) << c.body;
            EXPECT_THAT(error.problem, HasSubstr(c.fault)) << c.body;
        }
    }
}

} // namespace
} // namespace ostrabay

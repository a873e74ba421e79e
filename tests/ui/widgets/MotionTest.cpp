/*
 * Plays the tweens, the simulated button press, the wheel and the scrolling patterns on small
 * canvases built from markup. A test finds a component by its id, starts a motion, lets time pass
 * with RunFor or Step, then reads the position, scale, alpha or angle. Where a motion hands back a
 * Task, its status tells whether it ended or was cancelled. A time scale of 0 with frames still
 * running separates motions on real time from those on game time.
 */
#include "engine/core/Time.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "ui/decor/UILoopPatten.h"
#include "ui/decor/UIPattenMove.h"
#include "ui/tween/UITweenFade.h"
#include "ui/tween/UITweenMove.h"
#include "ui/tween/UITweenMoveFade.h"
#include "ui/tween/UITweenScale.h"
#include "ui/wheel/UILuckyWheel.h"
#include "ui/widgets/NovikButton.h"

#include <cmath>

namespace ostrabay {
namespace {

using MotionTest = CanvasFixture;

// How far a node's turn about the view axis is from `degrees`, either way round.
float TurnFrom(const Node& node, float degrees) {
    // fmod brings the difference below 360, and the smaller of it and the rest of the circle is
    // the answer, so the result stays within 0 to 180. A node at 350 measured from 0 gives
    // min(350, 10) = 10.
    const float apart = std::fmod(std::abs(node.localEulerAngles().z - degrees), 360.f);
    return std::min(apart, 360 - apart);
}

TEST_F(MotionTest, AFadeThatIsHiddenDuringItsDelayNeverFadesIn) {
    Node& root = BuildCanvas(R"(<rect id="panel" component="UITweenFade" timeDelayShow="1"/>)");
    auto& fade = Find<UITweenFade>(root, "panel");
    auto& group = Find<CanvasGroup>(root, "panel");
    Task<> show = fade.Show();
    EXPECT_EQ(group.alpha(), 0) << "the first use starts it hidden";
    RunFor(0.5);
    // Half of the one-second delay is still left, so the hide has to cancel the waiting show, or
    // the panel would fade in later on its own.
    Task<> hide = fade.Hide();
    Step();
    EXPECT_EQ(show.status(), TaskStatus::Cancelled);
    RunFor(0.3);
    EXPECT_TRUE(hide.isDone());
    EXPECT_EQ(group.alpha(), 0);

    Time::SetTimeScale(0);
    Task<> again = fade.Show();
    RunFor(2);
    EXPECT_EQ(group.alpha(), 0) << "the delay runs on game time";
    Time::SetTimeScale(1);
    // None of the delay passed at scale 0, so 1 second goes to the delay and the other 0.3 covers
    // the fade.
    RunFor(1.3);
    EXPECT_TRUE(again.isDone());
    EXPECT_EQ(group.alpha(), 1);
}

TEST_F(MotionTest, SlidesStartWhereTheElementStandsOrWhereItHides) {
    Node& root = BuildCanvas(R"(
        <rect id="move" component="UITweenMove" position="0 0" offset="0 -200"/>
        <rect id="both" component="UITweenMoveFade" position="0 0" offset="0 -200"/>)");
    auto& move = Find<UITweenMove>(root, "move");
    Task<> hide = move.Hide();
    RunFor(0.3);
    EXPECT_EQ(Find(root, "move").anchoredPosition(), Vec2(0, -200));
    Task<> show = move.Show();
    RunFor(0.3);
    EXPECT_EQ(Find(root, "move").anchoredPosition(), Vec2(0, 0));

    auto& both = Find<UITweenMoveFade>(root, "both");
    // No Hide came before, yet Show has to jump to position plus offset, (0, -200), before any
    // frame runs.
    Task<> showBoth = both.Show();
    EXPECT_EQ(Find(root, "both").anchoredPosition(), Vec2(0, -200));
    RunFor(0.3);
    EXPECT_EQ(Find(root, "both").anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(Find<CanvasGroup>(root, "both").alpha(), 1);
}

TEST_F(MotionTest, APopInGrowsInRealTimeAndHidingPlaysNothing) {
    Node& root = BuildCanvas(R"(<rect id="pop" component="UITweenScale" UITweenScale.scale="0.8" duration="0.2"/>)");
    auto& pop = Find<UITweenScale>(root, "pop");
    Time::SetTimeScale(0);
    Task<> show = pop.Show();
    EXPECT_FLOAT_EQ(root.Find("pop")->localScale().x, 0.8f);
    RunFor(0.25);
    EXPECT_TRUE(show.isDone());
    EXPECT_FLOAT_EQ(root.Find("pop")->localScale().x, 1);
    EXPECT_TRUE(pop.Hide().isDone());
}

TEST_F(MotionTest, ASimulatedClickRunsTheListenersOnceWhenThePressEnds) {
    Node& root = BuildCanvas(R"(<image id="button" component="NovikButton" size="200" pressScale="1"/>)");
    auto& button = Find<NovikButton>(root, "button");
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });
    Time::SetTimeScale(0);
    // With false the listeners wait for the press to play, between 0.15 and 0.25 seconds of real
    // time; with true they run inside the call, before any frame.
    button.SimulateClick(false);
    RunFor(0.15);
    EXPECT_EQ(clicks, 0);
    RunFor(0.1);
    EXPECT_EQ(clicks, 1);
    button.SimulateClick(true);
    EXPECT_EQ(clicks, 2);
    RunFor(0.3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(MotionTest, TheWheelStopsOnTheChosenSliceAndIgnoresASecondSpin) {
    Node& root = BuildCanvas(R"(
        <rect id="luck" component="UILuckyWheel" wheel="disc" pointer="arrow"><rect id="disc"/><rect id="arrow"/></rect>)");
    auto& wheel = Find<UILuckyWheel>(root, "luck");
    // The disc starts turned, so a target added to its standing angle, not counted from 0, would
    // leave it 108 degrees off slice 0.
    root.Find("luck/disc")->SetLocalEulerAngles({0, 0, 108});
    std::vector<int> done;
    wheel.Spin(0, [&](int slice) { done.push_back(slice); });
    wheel.Spin(4, [&](int slice) { done.push_back(slice); });
    RunFor(4.1);
    EXPECT_EQ(done, std::vector<int>{0});
    // Slice 0 lies at a whole number of turns: a target of 2160 gives 6, within the 5 to 7
    // allowed.
    const float turns = wheel.targetAngle() / 360;
    EXPECT_EQ(turns, std::floor(turns));
    EXPECT_GE(turns, 5);
    EXPECT_LE(turns, 7);
    EXPECT_NEAR(TurnFrom(*root.Find("luck/disc"), 0), 0, 1e-2);

    wheel.Spin(3, [&](int slice) { done.push_back(slice); });
    RunFor(1);
    wheel.StopSpinning();
    RunFor(4);
    EXPECT_EQ(done.size(), 1u) << "a stopped spin does not complete itself";
    EXPECT_NEAR(TurnFrom(*root.Find("luck/disc"), 108), 0, 1e-2);
}

TEST_F(MotionTest, ATileThatScrollsOutGoesBehindTheLastOne) {
    Node& root = BuildCanvas(R"(
        <rect id="strip" component="UILoopPatten" scrollSpeed="600" images="a b c">
          <image id="a" anchor="bottomLeft" pivot="0 0" size="100" position="0 0"/>
          <image id="b" anchor="bottomLeft" pivot="0 0" size="100" position="100 0"/>
          <image id="c" anchor="bottomLeft" pivot="0 0" size="100" position="200 0"/>
        </rect>)");
    // Tile a goes from 0 to -100, just out of view, and c from 200 to 100; a then lands one width
    // behind c, at 200, which leaves no gap.
    Step(10); // 600 units a second: 100 units in ten frames
    EXPECT_NEAR(Find(root, "strip/a").anchoredPosition().x, 200, 1e-3);
    EXPECT_NEAR(Find(root, "strip/c").anchoredPosition().x, 100, 1e-3);

    Node& empty = BuildCanvas(R"(<rect id="none" component="UILoopPatten"/>)");
    // Three frames yield a single error because the component disables itself after the first.
    Step(3);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Chưa gán images trong UILoopingBackground"));
    EXPECT_FALSE(Find<UILoopPatten>(empty, "none").enabled());
}

TEST_F(MotionTest, AMovingPatternMovesOnEveryOtherFrameAndWrapsDownwards) {
    Node& root = BuildCanvas(R"(
        <rect id="stage" component="UIPattenMove" speed="-600" items="top bottom">
          <rect id="top" position="0 100"/><rect id="bottom" position="0 0"/>
        </rect>)");
    const float first = root.Find("stage/top")->localPosition().y;
    Step(2);
    EXPECT_NEAR(first - root.Find("stage/top")->localPosition().y, 10, 1e-3) << "one move in two frames";
    // Ten more moves of 10 would carry the bottom item from -10 to -110, so staying at or above
    // -100 shows that it wrapped.
    Step(20);
    EXPECT_GE(root.Find("stage/bottom")->localPosition().y, -100);
}

} // namespace
} // namespace ostrabay

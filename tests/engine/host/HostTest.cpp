/*
 * Checks how queued input becomes the state of a frame, how the screen fits into a window and how
 * frame times become fixed steps. Input tests queue events and call Step, since nothing queued
 * shows before it; the other two use objects of their own.
 */
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/host/StepPacer.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using InputTest = EngineTest;
using Type = InputEvent::Type;

TEST_F(InputTest, APressHoldsForOneFrameAndItsStateUntilReleased) {
    Input& input = Shared<Input>();
    input.Queue({.type = Type::KeyDown, .key = KeyCode::Escape});
    input.Queue({.type = Type::PointerDown, .pointer = 0});
    input.Queue({.type = Type::PointerDown, .pointer = 1});
    EXPECT_FALSE(input.WasKeyPressed(KeyCode::Escape));
    Step();
    EXPECT_TRUE(input.WasKeyPressed(KeyCode::Escape));
    EXPECT_EQ(input.touchCount(), 2);

    // A repeat keeps the key held but is no new press.
    input.Queue({.type = Type::KeyDown, .key = KeyCode::Escape, .isRepeat = true});
    input.Queue({.type = Type::PointerUp, .pointer = 0});
    input.Queue({.type = Type::PointerMove, .pointer = 1, .position = {5, 6}});
    Step();
    EXPECT_FALSE(input.WasKeyPressed(KeyCode::Escape));
    EXPECT_TRUE(input.IsKeyHeld(KeyCode::Escape));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].position, Vec2(5, 6));
}

TEST_F(InputTest, LosingTheFocusCancelsPressesAndTheirLateReleaseIsNoClick) {
    Input& input = Shared<Input>();
    input.Queue({.type = Type::PointerDown});
    input.QueueReleaseAll();
    Step();
    EXPECT_EQ(input.events().back().type, Type::PointerCancel);
    // The cancel has already ended this press, so the release finds none and is dropped.
    input.Queue({.type = Type::PointerUp});
    Step();
    EXPECT_TRUE(input.events().empty());
}

TEST(ScreenTest, AWindowOutsideTheSupportedShapesGetsBars) {
    Screen screen;
    // The widest shape is 3:4, so 800 high gives 600 wide and a bar of 200 on either side. Window
    // y goes down and screen y goes up.
    screen.FitWindow(1000, 800);
    EXPECT_EQ(screen.size(), Vec2(600, 800));
    EXPECT_EQ(screen.FromWindow({200, 0}), Vec2(0, 800));
    // Here the bars are (410 - 210) / 2 = 100 high, so the screen's bottom is at window y 310.
    screen.FitWindow(90, 410);
    EXPECT_EQ(screen.size(), Vec2(90, 210));
    EXPECT_EQ(screen.ToWindow({0, 0}), Vec2(0, 310));
}

TEST(StepPacerTest, GivesSixtyStepsASecondAtAnyFrameRateAndLimitsCatchingUp) {
    for (const int framesPerSecond : {20, 50, 60, 144}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < framesPerSecond * 10; ++frame)
            steps += pacer.Advance(1.0 / framesPerSecond);
        EXPECT_EQ(steps, 600) << framesPerSecond;
    }
    StepPacer pacer;
    // Adding up the times and cutting off would give no step for the first, as 0.015 is less than
    // 1/60.
    for (const double jittery : {0.015, 0.018, 0.0155, 0.018})
        EXPECT_EQ(pacer.Advance(jittery), 1);
    // Five seconds would be 300 steps; the limit is 15.
    EXPECT_EQ(pacer.Advance(5), 15);
}

} // namespace
} // namespace ostrabay

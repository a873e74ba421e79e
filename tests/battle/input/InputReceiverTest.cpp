/*
 * Feeds mouse, touch and wheel events into a tower battle with one team, and checks what comes out
 * as camera turn, camera size, pinch and pan callbacks and tap rays. The gesture helpers queue
 * events and step one frame at a time, so a drag's speed is its pixels per frame. Positions are
 * written from the top left and flipped just before they are queued. Turning is measured as a
 * difference from an angle taken earlier, because the camera keeps its state from one gesture to
 * the next within a test.
 */
#include "battle/input/InputReceiver.h"

#include "battle/camera/CameraManager.h"
#include "battle/hud/HudFixture.h"
#include "battle/input/InputWindow.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"

namespace ostrabay {
namespace {

// An Object, because it is handed to the window's events together with the callbacks that fill it.
struct Zooms : Object {
    std::vector<float> amounts;
    int pans = 0;
};

class InputReceiverTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle(BattleInfo::CreateTowerBattle(game->Config()->Levels(), *Progress::data()), 1);
        // Added after StartBattle, since input is null before that.
        input->onPinch.Add(&zooms, [this](float amount) { zooms.amounts.push_back(amount); });
        input->onPan.Add(&zooms, [this] { ++zooms.pans; });
    }

    static Vec2 FromTop(Vec2 pixel) { return {pixel.x, static_cast<float>(Shared<Screen>().height()) - pixel.y}; }
    void Queue(InputEvent::Type type, Vec2 pixel, int pointer = InputEvent::Mouse) {
        Shared<Input>().Queue({.type = type, .pointer = pointer, .position = FromTop(pixel)});
    }
    // From the middle of the screen, `step` pixels a frame for `frames` frames, then let go.
    void Drag(Vec2 step, int frames) {
        // Total travel is step times frames: {5, 0} over 30 frames covers 150 pixels. The release
        // repeats the last position a frame later, so it adds no movement.
        Vec2 at(270, 480);
        Queue(InputEvent::Type::PointerDown, at);
        Step();
        for (int i = 0; i < frames; ++i) {
            at += step;
            Queue(InputEvent::Type::PointerMove, at);
            Step();
        }
        Queue(InputEvent::Type::PointerUp, at);
        Step();
    }
    void Pinch(float from, float to) {
        const Vec2 middle(270, 480);
        Queue(InputEvent::Type::PointerDown, middle - Vec2(from, 0), 0);
        Queue(InputEvent::Type::PointerDown, middle + Vec2(from, 0), 1);
        Step();
        // The gap is half the distance between the fingers. Pinch(40, 120) sends moves at 40, 50
        // and so on to 110, then lets go at 120, so the fingers part from 80 to 240 pixels. The
        // loop only widens; with from at or above to, no move is sent.
        for (float gap = from; gap < to; gap += 10) {
            Queue(InputEvent::Type::PointerMove, middle - Vec2(gap, 0), 0);
            Queue(InputEvent::Type::PointerMove, middle + Vec2(gap, 0), 1);
            Step();
        }
        Queue(InputEvent::Type::PointerUp, middle - Vec2(to, 0), 0);
        Queue(InputEvent::Type::PointerUp, middle + Vec2(to, 0), 1);
        Step();
    }
    // Degrees turned, within a half turn either way.
    float TurnedSince(float yaw) const {
        // Wraps the difference so that crossing zero does not look like a full turn: from 350 to
        // 10 gives 10 - 350 + 540 = 200, less 180 is 20 degrees.
        const float turned = std::fmod(cameras->HorizontalAlpha() - yaw + 540.f, 360.f) - 180;
        return turned;
    }

    Zooms zooms;
};

TEST_F(InputReceiverTest, ASidewaysDragTurnsPastItsThresholdAndOnlyAFlickCoasts) {
    const InputReceiver& receiver = input->receiver();
    EXPECT_FLOAT_EQ(receiver.horizontalThreshold(), 15) << "a 36th of 540 pixels";
    // About 0.27 degrees a pixel, so a drag over the full 540 pixels is worth 144 degrees.
    EXPECT_FLOAT_EQ(receiver.anglePerPixel(), 144.f / 540);

    float yaw = cameras->HorizontalAlpha();
    // Twelve pixels in all, short of the 15 needed to turn.
    Drag({2, 0}, 6);
    EXPECT_FLOAT_EQ(TurnedSince(yaw), 0) << "within the threshold";

    Drag({5, 0}, 30);
    const float turned = TurnedSince(yaw);
    // The drag covers 150 pixels, worth 40 degrees in full. Part of it is spent on the threshold,
    // so the turn must lie between 100 pixels' worth, about 26.7 degrees, and 40.
    EXPECT_GT(turned, 20 * receiver.anglePerPixel() * 5);
    EXPECT_LT(turned, 30 * receiver.anglePerPixel() * 5);
    RunFor(1);
    EXPECT_FLOAT_EQ(TurnedSince(yaw), turned) << "a slow drag stops where it is let go";
    EXPECT_EQ(zooms.pans, 2);

    Drag({-30, 0}, 8);
    // Taken after the finger is up, so what is measured next is coasting alone and not the drag.
    yaw = cameras->HorizontalAlpha();
    RunFor(0.1);
    EXPECT_LT(TurnedSince(yaw), -5) << "a flick coasts on the way it went";
}

TEST_F(InputReceiverTest, AVerticalDragZoomsAndNeverTurns) {
    const float yaw = cameras->HorizontalAlpha();
    const float size = cameras->OrthoSize();
    Drag({0, -4}, 10); // upwards on the screen
    EXPECT_LT(cameras->OrthoSize(), size) << "dragging up zooms in";
    ASSERT_FALSE(zooms.amounts.empty());
    EXPECT_LT(zooms.amounts.back(), 0);

    // Queued by hand because Drag keeps to one direction: 40 pixels down, then 120 sideways
    // without letting go. The sideways part is well past the 15 pixel threshold, so only the
    // earlier choice of zooming can keep the camera from turning.
    Queue(InputEvent::Type::PointerDown, {270, 480});
    Step();
    Vec2 at(270, 480);
    for (int i = 0; i < 10; ++i) {
        at += Vec2(0, 4);
        Queue(InputEvent::Type::PointerMove, at);
        Step();
    }
    for (int i = 0; i < 20; ++i) {
        at += Vec2(6, 0);
        Queue(InputEvent::Type::PointerMove, at);
        Step();
    }
    Queue(InputEvent::Type::PointerUp, at);
    Step();
    EXPECT_FLOAT_EQ(TurnedSince(yaw), 0) << "a drag that began zooming only zooms";
}

TEST_F(InputReceiverTest, TheWheelZoomsThreeUnitsANotch) {
    // Starts halfway between the size limits, which leaves room for the notch to show in full.
    cameras->RequestZoomByPinch((cameras->orthoSizeMin() + cameras->orthoSizeMax()) / 2);
    Step();
    const float size = cameras->OrthoSize();
    Shared<Input>().Queue({.type = InputEvent::Type::Wheel, .position = FromTop({270, 480}), .wheel = -1});
    Step(2);
    EXPECT_FLOAT_EQ(cameras->OrthoSize(), size + 3) << "towards the player zooms out";
    ASSERT_FALSE(zooms.amounts.empty());
    EXPECT_FLOAT_EQ(zooms.amounts.back(), 3);
}

TEST_F(InputReceiverTest, ATapBecomesARayUnlessItComesRightAfterAPinchOrEndsADrag) {
    Tap({270, 480});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_LT(taps[0].direction.y, 0) << "down towards the island";

    // Sixty pixels sideways, so its release must not be taken for a tap.
    Drag({6, 0}, 10);
    EXPECT_EQ(taps.size(), 1u) << "a drag is no tap";

    const float size = cameras->OrthoSize();
    Pinch(40, 120);
    EXPECT_LT(cameras->OrthoSize(), size) << "spreading the fingers zooms in";
    // The tap's own two frames come on top of this wait. It is still too soon after the pinch,
    // while a tap after a further 0.2 s counts again.
    RunFor(0.05);
    Tap({270, 480});
    EXPECT_EQ(taps.size(), 1u) << "0.1 s after the pinch";
    RunFor(0.2);
    Tap({270, 480});
    EXPECT_EQ(taps.size(), 2u);
}

} // namespace
} // namespace ostrabay

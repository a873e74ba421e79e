/*
 * Checks how the battle camera frames an island, turns, zooms and carries the ear of the battle.
 * The fixture hands the manager an orthographic camera and then an island through PrepareBattle,
 * which sets the starting size and the zoom range. Requests change the manager's angle, size or
 * radius, and a step moves the camera node, so tests that look at the node step first. The later
 * tests frame islands given by their corners on several screen shapes, and listen through a
 * recording device attached to the shared mixer.
 */
#include "battle/camera/CameraManager.h"

#include "battle/FakeUnit.h"
#include "battle/island/Island.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/RecordingAudioDevice.h"

namespace ostrabay {
namespace {

class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() {
        Node& cameraNode = Node::Create("Main Camera");
        Camera& camera = cameraNode.AddComponent<Camera>();
        camera.SetOrthographic(true);
        manager = &Node::Create("Cameras").AddComponent<CameraManager>();
        manager->SetCameras(&camera, nullptr);
        CameraAdjust adjust;
        adjust._center = {10, 20, -5};
        adjust._islandRadius = 15;
        manager->PrepareBattle(adjust);
    }

    Node& cameraNode() const { return manager->MainCamera()->node(); }

    CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, FramesTheIslandLookingDownAtTheGroundUnderItsMiddle) {
    // The starting size is 3 * radius * sin(38°) = 3 * 15 * 0.616 = 27.70. The range runs from two
    // thirds of it, 18.47, to four thirds, 36.94, so the start is the middle of the range.
    EXPECT_NEAR(manager->orthoSizeMin(), 18.47f, 0.01f);
    EXPECT_NEAR(manager->orthoSizeMax(), 36.94f, 0.01f);
    EXPECT_NEAR(manager->OrthoSize(), 27.70f, 0.01f);
    EXPECT_NEAR(manager->MainCamera()->orthographicSize(), 27.70f, 0.01f);
    // The view ray meets the ground (y = 0) right under the orbit's middle.
    const Vec3 from = cameraNode().position(), forward = cameraNode().forward();
    // Forward points down, so its y is negative and -from.y / forward.y is the positive distance
    // along the ray to y = 0.
    const Vec3 ground = from + forward * (-from.y / forward.y);
    EXPECT_NEAR(ground.x, 10, 1e-3);
    EXPECT_NEAR(ground.z, -5, 1e-3);
    EXPECT_NEAR(std::asin(-forward.y) * Math::RadToDeg, 38, 1e-3);
}

TEST_F(CameraManagerTest, RotationWrapsIntoOneTurn) {
    struct Case {
        float start, delta, yaw;
    };
    // 10 - 30 = -20 becomes 340, and 315 + 400 = 715 becomes 355. The last, 10 - 400 = -390, needs
    // two whole turns added to reach 330.
    for (const Case& each : {Case{10, -30, 340}, Case{315, 400, 355}, Case{10, -400, 330}}) {
        // Requests are relative, so this first one brings the camera to the starting angle of the
        // case.
        manager->RequestCameraRotateAround(each.start - manager->HorizontalAlpha());
        manager->RequestCameraRotateAround(each.delta);
        EXPECT_NEAR(manager->HorizontalAlpha(), each.yaw, 1e-3) << each.start << " " << each.delta;
    }
}

TEST_F(CameraManagerTest, ZoomIsClampedAndOnlyZoomingOutPullsTheRadiusBack) {
    manager->RequestZoomByPinch(1000);
    EXPECT_FLOAT_EQ(manager->OrthoSize(), manager->orthoSizeMax());
    manager->RequestZoomByPinch(-5);
    EXPECT_FLOAT_EQ(manager->OrthoSize(), manager->orthoSizeMin());
    const float radius = manager->radius();
    // The size is already at its minimum here, and zooming in further must leave the radius as it
    // was.
    manager->RequestZoomByMouse(-3);
    EXPECT_FLOAT_EQ(manager->radius(), radius);
    manager->RequestZoomByMouse(1000);
    manager->RequestZoomByMouse(5); // already at the maximum: nothing changes
    EXPECT_FLOAT_EQ(manager->OrthoSize(), manager->orthoSizeMax());
}

TEST_F(CameraManagerTest, AWonBattleZoomsOutAfterItsDelayWithItsSound) {
    HeardSounds sounds;
    // Zoomed in fully first, so that the zoom at the end has somewhere to go.
    manager->RequestZoomByPinch(-5);
    manager->OnBattleEnd(true, 1);
    RunFor(0.5);
    EXPECT_TRUE(sounds.played.empty());
    RunFor(1);
    // The goal is 1.2 times the middle of the range, 1.2 * 27.70 = 33.24, still below the maximum
    // of 36.94. At 1.5 s the delay of 1 s has passed and the zoom has arrived.
    EXPECT_NEAR(manager->OrthoSize(), 1.2f * (manager->orthoSizeMin() + manager->orthoSizeMax()) / 2, 1e-3);
    EXPECT_THAT(sounds.played, testing::ElementsAre("zoom"));
}

TEST_F(CameraManagerTest, MovesOnlyOnRequestedFramesAndNeverUnderTheTutorialLock) {
    // Lets the camera take its place first, so that the distance below comes from the turn alone.
    Step();
    const Vec3 placed = cameraNode().position();
    manager->RequestCameraRotateAround(90);
    Step();
    EXPECT_GT(glm::distance(cameraNode().position(), placed), 1);

    manager->TutorialSetFocusTo({0, 0, 0}, 20, 0);
    // Read without a step between: the tutorial focus places the camera within the call.
    const Vec3 framed = cameraNode().position();
    EXPECT_EQ(framed, Vec3(32, 40, 48));
    manager->RequestCameraRotateAround(45);
    manager->RequestZoomByMouse(3);
    Step();
    EXPECT_EQ(cameraNode().position(), framed);
}

// An island whose land spans 35 m: a square of 7 by 7 tiles, or a diamond with its points on the axes, as the
// builder records it.
CameraAdjust IslandOf(bool isSquare) {
    CameraAdjust adjust;
    adjust._center = {10, 20, -5};
    // The radius comes from the square around the land, 0.75 * 24.75 = 18.56 for both shapes. The
    // diamond's points are just 17.5 m out while the square's corners are 24.75 m out, so the same
    // radius can fit one and cut off the other.
    adjust._islandRadius = 0.75f * std::hypot(17.5f, 17.5f);
    const Vec2 square[] = {{-17.5f, -17.5f}, {17.5f, -17.5f}, {-17.5f, 17.5f}, {17.5f, 17.5f}};
    const Vec2 diamond[] = {{-17.5f, 0}, {17.5f, 0}, {0, -17.5f}, {0, 17.5f}};
    // Choosing between the arrays with ?: works because both have four elements; with different
    // lengths they would decay to pointers, which cannot be looped over.
    for (const Vec2& corner : isSquare ? square : diamond)
        adjust._landCorners.push_back({10 + corner.x, 0, -5 + corner.y});
    return adjust;
}

// Whether every corner of the land shows on the screen.
bool ShowsTheLand(const Camera& camera, const CameraAdjust& adjust) {
    for (const Vec3& corner : adjust.landCorners()) {
        // The viewport runs from 0 to 1 both ways, and a corner right on the edge counts as shown.
        const Vec3 at = camera.WorldToViewportPoint(corner);
        if (at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1)
            return false;
    }
    return true;
}

TEST_F(CameraManagerTest, FramesTheWholeIslandOnEveryScreenShapeAndByItsRadiusWhereThatFits) {
    struct Case {
        bool isSquare;
        int width, height;
        bool widened;
    };
    // About 34.28, the size that the radius alone would give on any screen.
    const float byRadius = 3 * IslandOf(true).islandRadius() * std::sin(38 * Math::DegToRad);
    for (const Case& each : {Case{false, 768, 1024, false}, Case{false, 1080, 2400, false}, Case{true, 768, 1024, true},
                             Case{true, 540, 960, true}, Case{true, 1080, 2400, true}}) {
        const CameraAdjust island = IslandOf(each.isSquare);
        Shared<Screen>().FitWindow(each.width, each.height);
        manager->PrepareBattle(island);
        const std::string shape =
            std::to_string(each.width) + "x" + std::to_string(each.height) + (each.isSquare ? " square" : " diamond");
        EXPECT_TRUE(ShowsTheLand(*manager->MainCamera(), island)) << shape;
        EXPECT_EQ(manager->OrthoSize() > byRadius + 1e-3f, each.widened) << shape;
        // The zoom range follows the widened size, so the start stays one and a half times the
        // minimum.
        EXPECT_NEAR(manager->orthoSizeMin(), manager->OrthoSize() * 2 / 3, 1e-3) << shape;
        if (each.widened) { // no wider than it needs: a corner comes within a tenth of the screen's edge
            float outermost = 0;
            for (const Vec3& corner : island.landCorners())
                outermost = std::max(outermost, std::abs(manager->MainCamera()->WorldToViewportPoint(corner).x - 0.5f));
            EXPECT_GT(outermost, 0.4f) << shape;
        }
    }
}

TEST_F(CameraManagerTest, ZoomedOutTheTallestScreenShowsTheLandFromEveryAngleAndAResizeRefitsIt) {
    const CameraAdjust island = IslandOf(true);
    Shared<Screen>().FitWindow(1080, 2400);
    manager->PrepareBattle(island);
    // The outermost zoom has to suffice for the 24 angles below, though the starting size was
    // fitted to the first view.
    manager->RequestZoomByPinch(1000);
    for (int yaw = 0; yaw < 360; yaw += 15) {
        manager->RequestCameraRotateAround(static_cast<float>(yaw) - manager->HorizontalAlpha());
        Step();
        EXPECT_TRUE(ShowsTheLand(*manager->MainCamera(), island)) << yaw;
    }

    // Prepares the battle again to leave the full zoom behind; the resize after it is followed by
    // a step alone, which has to refit the size and pass it on to the camera.
    manager->PrepareBattle(island);
    Shared<Screen>().FitWindow(768, 1024);
    Step();
    EXPECT_NEAR(manager->OrthoSize(), (manager->orthoSizeMin() + manager->orthoSizeMax()) / 2, 1e-3);
    EXPECT_NEAR(manager->MainCamera()->orthographicSize(), manager->OrthoSize(), 1e-3);
    EXPECT_TRUE(ShowsTheLand(*manager->MainCamera(), island));
}

// The battle is heard from its camera: a blow at the right edge of the screen in the right ear, one at the left in the
// left, one on the ground in the middle in both alike, one far off the screen softly; a turn carries the listener with
// it, and a camera that goes leaves no listener behind.
TEST_F(CameraManagerTest, TheCameraCarriesTheListenerThatPlacesTheBattlesSounds) {
    auto owned = std::make_unique<RecordingAudioDevice>();
    // The mixer takes ownership on Attach, so this reference is kept to read what the device
    // records.
    RecordingAudioDevice& device = *owned;
    AudioMixer& mixer = Shared<AudioMixer>();
    mixer.Attach(std::move(owned));
    const Camera& camera = *manager->MainCamera();
    const auto ground = [&](float x, float y) { // The ground seen at this point of the viewport.
        const Ray ray = camera.ViewportPointToRay({x, y});
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    };
    const auto heard = [&](Vec3 at) {
        device.voices.clear();
        mixer.PlaySoundAt("audio/troop/sword_1", at);
        const auto [left, right] = device.pans[device.lastVoice];
        // Packs gain, left and right into x, y and z: z - y above zero means louder on the right.
        return Vec3(device.gains[device.lastVoice], left, right);
    };

    EXPECT_LT(glm::distance(heard(ground(0.5f, 0.5f)), Vec3(1, 1, 1)), 1e-4f);
    const Vec3 onTheRight = heard(ground(0.95f, 0.5f)), onTheLeft = heard(ground(0.05f, 0.7f));
    EXPECT_NEAR(onTheRight.x, 1, 1e-4f);
    EXPECT_GT(onTheRight.z - onTheRight.y, 0.5f);
    EXPECT_GT(onTheLeft.y - onTheLeft.z, 0.5f);
    EXPECT_LT(heard(ground(0.5f, 0.5f) + cameraNode().right() * 200.0f).x, 0.3f) << "far off the screen";

    // A fixed place in the world. Half a turn about the middle of the view takes it from 0.95
    // across the screen to about 0.05.
    const Vec3 spot = ground(0.95f, 0.5f);
    manager->RequestCameraRotateAround(180);
    Step();
    EXPECT_LT(camera.WorldToViewportPoint(spot).x, 0.1f);
    const Vec3 turned = heard(spot);
    EXPECT_GT(turned.y - turned.z, 0.5f) << "the same spot, now on the left";

    // Switching off the manager's node takes the listener away, and without one a sound plays at
    // full gain in both ears wherever it is.
    manager->node().SetActive(false);
    EXPECT_FALSE(mixer.listener().has_value());
    EXPECT_EQ(heard(spot), Vec3(1, 1, 1));
}

} // namespace
} // namespace ostrabay

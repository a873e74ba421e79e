#include "battle/camera/CameraManager.h"

#include "battle/FakeUnit.h"
#include "battle/island/Island.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() {
        Node& cameraNode = Node::Create("Main Camera");
        Camera& camera = cameraNode.AddComponent<Camera>();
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
    EXPECT_NEAR(manager->orthoSizeMin(), 18.47f, 0.01f);
    EXPECT_NEAR(manager->orthoSizeMax(), 36.94f, 0.01f);
    EXPECT_NEAR(manager->OrthoSize(), 27.70f, 0.01f);
    EXPECT_NEAR(manager->MainCamera()->orthographicSize(), 27.70f, 0.01f);
    // The view ray meets the ground (y = 0) right under the orbit's middle.
    const Vec3 from = cameraNode().position(), forward = cameraNode().forward();
    const Vec3 ground = from + forward * (-from.y / forward.y);
    EXPECT_NEAR(ground.x, 10, 1e-3);
    EXPECT_NEAR(ground.z, -5, 1e-3);
    EXPECT_NEAR(std::asin(-forward.y) * Math::RadToDeg, 38, 1e-3);
}

TEST_F(CameraManagerTest, RotationWrapsIntoOneTurn) {
    struct Case {
        float start, delta, yaw;
    };
    for (const Case& each : {Case{10, -30, 340}, Case{315, 400, 355}, Case{10, -400, 330}}) {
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
    manager->RequestZoomByMouse(-3);
    EXPECT_FLOAT_EQ(manager->radius(), radius);
    manager->RequestZoomByMouse(1000);
    manager->RequestZoomByMouse(5); // already at the maximum: nothing changes
    EXPECT_FLOAT_EQ(manager->OrthoSize(), manager->orthoSizeMax());
}

TEST_F(CameraManagerTest, AWonBattleZoomsOutAfterItsDelayWithItsSound) {
    HeardSounds sounds;
    manager->RequestZoomByPinch(-5);
    manager->OnBattleEnd(true, 1);
    RunFor(0.5);
    EXPECT_TRUE(sounds.played.empty());
    RunFor(1);
    EXPECT_NEAR(manager->OrthoSize(), 1.2f * (manager->orthoSizeMin() + manager->orthoSizeMax()) / 2, 1e-3);
    EXPECT_THAT(sounds.played, testing::ElementsAre("zoom"));
}

TEST_F(CameraManagerTest, MovesOnlyOnRequestedFramesAndNeverUnderTheTutorialLock) {
    Step();
    const Vec3 placed = cameraNode().position();
    manager->RequestCameraRotateAround(90);
    Step();
    EXPECT_GT(glm::distance(cameraNode().position(), placed), 1);

    manager->TutorialSetFocusTo({0, 0, 0}, 20, 0);
    const Vec3 framed = cameraNode().position();
    EXPECT_EQ(framed, Vec3(32, 40, 48));
    manager->RequestCameraRotateAround(45);
    manager->RequestZoomByMouse(3);
    Step();
    EXPECT_EQ(cameraNode().position(), framed);
}

} // namespace
} // namespace ostrabay

/*
 * Checks how a camera maps points between the world, its viewport and the screen, which rays it
 * casts, and what it sees. The constructor fixes the window at 540 by 960, so expected pixels can
 * be written as numbers, and Make builds cameras whose edges are easy to work out. The cases go
 * from mapping to a camera with a rectangle and then to order, culling and texture targets.
 */
#include "engine/render/Camera.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { Shared<Screen>().FitWindow(540, 960); }

    // Sets both projections' sizes, whichever is in use. The orthographic view reaches 5 m up and
    // down; with 90 degrees the perspective view reaches as far up as the point is deep, 4 m at a
    // depth of 4.
    static Camera& Make(bool orthographic, Vec3 at = Vec3(0), Vec3 turn = Vec3(0)) {
        Node& node = Node::Create("camera");
        node.SetPosition(at);
        node.SetEulerAngles(turn);
        auto& camera = node.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(5);
        camera.SetFieldOfView(90);
        return camera;
    }

    static void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
        EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-3f)
            << what << ": " << actual.x << " " << actual.y << " " << actual.z;
    }
};

TEST_F(CameraTest, PointsMapBetweenTheWorldTheViewportAndTheScreen) {
    const float aspect = 540.f / 960;
    struct Case {
        bool orthographic;
        Vec3 world;
        Vec3 viewport;
    };
    const Case cases[] = {
        {true, {0, 0, 10}, {0.5f, 0.5f, 10}},
        {true, {5 * aspect, -5, 3}, {1, 0, 3}},
        {false, {0, 4, 4}, {0.5f, 1, 4}},
        {false, {-4 * aspect, 0, 4}, {0, 0.5f, 4}},
    };
    for (const Case& each : cases) {
        Camera& camera = Make(each.orthographic);
        ExpectNear(camera.WorldToViewportPoint(each.world), each.viewport, "to the viewport");
        ExpectNear(camera.ViewportToWorldPoint(each.viewport), each.world, "back to the world");
        const Vec3 screen = camera.WorldToScreenPoint(each.world);
        // Viewport and screen both count y upwards from the bottom, and z stays the depth in
        // metres. The second case, at viewport (1, 0, 3), lands on screen (540, 0, 3).
        ExpectNear(screen, Vec3(Vec2(each.viewport) * Vec2(540, 960), each.viewport.z), "to the screen");
        ExpectNear(camera.ScreenToWorldPoint(screen), each.world, "back from the screen");
        camera.node().Destroy();
    }
}

TEST_F(CameraTest, ATurnedCameraWithARectangleCastsRaysThroughItsPixels) {
    // Looking straight down from 20 m, over the right half of the screen.
    Camera& camera = Make(true, {0, 20, 0}, {90, 0, 0});
    camera.SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera.pixelRect(), Vec4(270, 0, 270, 960));
    EXPECT_FLOAT_EQ(camera.aspect(), 270.f / 960);
    EXPECT_EQ(camera.ViewportToScreenPoint({0, 0}), Vec2(270, 0));
    // The rectangle covers x from 270 to 540, so 405 is its middle. Looking down from 20 m, the
    // ray starts below the camera by the distance of the near plane.
    const Ray ray = camera.ScreenPointToRay({405, 480});
    ExpectNear(ray.direction, -Math::Up, "straight down");
    ExpectNear(ray.origin, {0, 20 - camera.nearClip(), 0}, "from the near plane");
    ExpectNear(camera.WorldToViewportPoint({0, 0, 5}), {0.5f, 1, 20}, "forward in the world is up on the screen");

    Camera& perspective = Make(false, {0, 0, -10});
    const Ray slanted = perspective.ViewportPointToRay({1, 0.5f});
    // At the right edge the slope is 540 / 960 = 0.5625, which gives about 0.49 in a direction of
    // length 1.
    EXPECT_GT(slanted.direction.x, 0.2f);
    ExpectNear(slanted.GetPoint(1), slanted.origin + slanted.direction, "a ray of length 1");
}

TEST_F(CameraTest, CamerasKnowWhatTheySeeAndDrawInOrderOfDepth) {
    Camera& front = Make(false);
    Camera& back = Make(true);
    // The second camera made gets the lower depth, so a list in order of creation would fail the
    // next check.
    back.SetDepth(-1);
    back.SetCullingMask(1u << 5);
    EXPECT_EQ(Camera::all(), (std::vector<Camera*>{&back, &front}));
    EXPECT_TRUE(back.Sees(5));
    EXPECT_FALSE(back.Sees(0));
    EXPECT_TRUE(front.Sees(31));
    EXPECT_TRUE(front.Sees(Bounds{{0, 0, 10}, Vec3(1)}));
    EXPECT_FALSE(front.Sees(Bounds{{0, 0, -10}, Vec3(1)})) << "behind it";
    EXPECT_FALSE(front.Sees(Bounds{{0, 0, 2000}, Vec3(1)})) << "beyond the far plane";
    front.SetEnabled(false);
    EXPECT_EQ(Camera::all(), std::vector<Camera*>{&back});
    back.SetTargetSize({128, 64});
    EXPECT_TRUE(back.drawsToTexture());
    EXPECT_EQ(back.targetSize(), Vec2(128, 64));
    // The shape now comes from the target, 128 / 64, and no longer from the window.
    EXPECT_FLOAT_EQ(back.aspect(), 2);
}

} // namespace
} // namespace ostrabay

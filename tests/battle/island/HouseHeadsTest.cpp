/*
 * Follows one recover ring through a full run, a pause, its end and a second showing, reading the
 * sprite's arc as the share of time left.
 */
#include "battle/island/HouseHealthHead.h"
#include "battle/island/HouseRecoverHead.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class HouseHeadsTest : public EngineTest {
protected:
    HouseHeadsTest() {
        // The camera stands above and behind the origin and looks down at it, which gives the head
        // a tilted view to turn to.
        Node& eye = Node::Create("Eye");
        eye.SetPosition({0, 10, -10});
        eye.LookAt(Vec3(0));
        eye.AddComponent<Camera>();
    }
};

TEST_F(HouseHeadsTest, TheRecoverRingEmptiesClockwiseOverItsDurationFacingTheCameraAndThenHides) {
    Node& head = Node::Create("RecoverHead");
    Node& ring = Node::Create("Ring", &head);
    auto& sprite = ring.AddComponent<SpriteRenderer>();
    auto& recover = head.AddComponent<HouseRecoverHead>();
    recover.SetSprite(&sprite);
    recover.Setup();

    recover.Show(4, Color(0, 1, 0, 1));
    EXPECT_TRUE(head.activeSelf());
    EXPECT_EQ(sprite.color(), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(sprite.material().arc, 360);
    RunFor(1);
    // One of four seconds is gone, so three quarters of 360 degrees remain. The tolerance of 2
    // allows for whole frames.
    EXPECT_NEAR(sprite.material().arc, 270, 2);
    // A dot product of 1 means both forward directions are the same.
    EXPECT_NEAR(glm::dot(head.forward(), Camera::all().front()->node().forward()), 1, 1e-4);
    // Game time: a paused battle holds the ring.
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_NEAR(sprite.material().arc, 270, 2);
    Time::SetTimeScale(1);
    // Three seconds of game time have passed by the end of this, as the paused one does not count,
    // leaving a quarter: 90 degrees.
    RunFor(2);
    EXPECT_NEAR(sprite.material().arc, 90, 2);
    // Takes the total to 4.1 seconds, just past the duration.
    RunFor(1.1f);
    EXPECT_FALSE(head.activeSelf());

    // Shown again, it starts full.
    recover.Show(2, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(sprite.material().arc, 360);
    recover.Hide();
    EXPECT_FALSE(head.activeSelf());
}

} // namespace
} // namespace ostrabay

/*
 * Builds small scenes from nodes with colliders and bodies, then asks them with rays, sphere casts
 * and overlaps, or runs them forward frame by frame. Queries must see a moved, scaled or relayered
 * node at once, whereas motion, sleep and trigger events appear as Step and RunFor advance the
 * world. Bodies switch between kinematic, placed by their node or its parent, and dynamic, placed
 * by the world. Expected values follow from sizes in metres and frames of a sixtieth of a second.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <btBulletDynamicsCommon.h>

namespace ostrabay {
namespace {

struct PhysicsTest : EngineTest {
    // The position is the middle of the box, so a box of size 1 at z = 5 has its near face at 4.5.
    // Without a Rigidbody it is a fixed obstacle.
    static Node& Box(const char* name, Vec3 position, Vec3 size, int layer = 0) {
        Node& node = Node::Create(name);
        node.SetLayer(layer);
        node.SetPosition(position);
        node.AddComponent<BoxCollider>().SetSize(size);
        return node;
    }

    static Node& Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

    // The ground's upper face is at y = 0, so a crate of 1 m rests with its node at y = 0.5.
    static Rigidbody& Crate(Vec3 position) {
        Node& node = Box("Crate", position, Vec3(1));
        return node.AddComponent<Rigidbody>();
    }
};

TEST_F(PhysicsTest, RaysAndSpheresMeetTheNearestColliderOfTheirMask) {
    Box("Near", {0, 0, 5}, Vec3(1), 3).GetComponent<Collider>()->SetTrigger(true);
    Node& far = Box("Far", {0, 0, 10}, Vec3(1), 4);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    const auto near = Physics::Raycast(ray, 100);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->collider->node().name(), "Near"); // triggers are hit too
    EXPECT_NEAR(near->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(near->normal.z, -1, 1e-3f);

    const auto masked = Physics::Raycast(ray, 100, Layers::ToMask(4));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->collider, far.GetComponent<Collider>());
    EXPECT_FALSE(Physics::Raycast(ray, 9, Layers::ToMask(4)));

    // The sphere's centre runs at x = 0.9 and the box ends at x = 0.5. With a radius of 0.5 they
    // touch when the centre is sqrt(0.25 - 0.16) = 0.3 m before the face at 9.5, so after 9.2 m.
    // The thin ray below passes by.
    const auto sphere = Physics::SphereCast({{0.9f, 0, 0}, {0, 0, 1}}, 0.5f, 100, Layers::ToMask(4));
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->distance, 9.2f, 0.05f); // touching the near edge, 0.4 m aside
    EXPECT_FALSE(Physics::Raycast({{0.9f, 0, 0}, {0, 0, 1}}, 100, Layers::ToMask(4)));
}

TEST_F(PhysicsTest, CollidersFollowTheirNodesAndLeaveWithThem) {
    Node& box = Box("Box", {0, 0, 5}, Vec3(1));
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    ASSERT_TRUE(Physics::Raycast(ray));

    // No Step stands between the moves and the rays, so the new place must count at once. At x = 3
    // the box spans 2.5 to 3.5 and clears the ray.
    box.SetPosition({3, 0, 5});
    EXPECT_FALSE(Physics::Raycast(ray));
    box.SetPosition({0, 0, 8});
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 7.5f, 1e-3f);
    // Scaled by 4, the box reaches 2 m from its middle: 8 - 2 = 6.
    box.SetLocalScale(Vec3(4));
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 6, 1e-3f);

    box.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    box.SetActive(true);
    box.SetLayer(7);
    EXPECT_FALSE(Physics::Raycast(ray, 100, Layers::ToMask(0)));
    EXPECT_TRUE(Physics::Raycast(ray, 100, Layers::ToMask(7)));
    box.Destroy();
    Step();
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, TemplatesDescribeShapesAndBodies) {
    // The scale of 2 doubles the radius to 0.5 and lifts the centre to y = 1, where the ray runs,
    // so the surface is 5 - 0.5 = 4.5 m away. The collider is listed before the Rigidbody and must
    // find it all the same.
    Node& post = Build(R"(<node layer="3" position="0 0 5" scale="2">
        <CapsuleCollider radius="0.25" height="1" center="0 0.5 0" isTrigger="true"/>
        <Rigidbody isKinematic="true" mass="70"/>
      </node>)");
    const auto hit = Physics::Raycast({{0, 1, 0}, {0, 0, 1}}, 10, Layers::ToMask(3));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 5e-3f); // scaled to a radius of 0.5 at a height of 1
    EXPECT_TRUE(hit->collider->isTrigger());
    ASSERT_TRUE(hit->collider->attachedRigidbody());
    EXPECT_TRUE(hit->collider->attachedRigidbody()->isKinematic());
    EXPECT_EQ(hit->collider->attachedRigidbody(), post.GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, OverlapsAndClosestPoints) {
    Node& box = Box("Box", {0, 0, 0}, {2, 2, 2});
    // Turned by 45 degrees, the box points a corner along z, at 1.414 instead of 1. A sphere of
    // 0.2 at 1.5 reaches back to 1.3 and touches; one at 1.7 reaches 1.5 and does not.
    box.SetRotation(Math::AngleAxis(45, Math::Up));
    Node& capsule = Node::Create("Capsule");
    capsule.SetPosition({10, 0, 0});
    auto& shape = capsule.AddComponent<CapsuleCollider>();
    shape.SetRadius(0.5f);
    // The height counts the round ends: 3 m puts the top at y = 1.5, and the straight part covers
    // y from -1 to 1.
    shape.SetHeight(3);

    EXPECT_THAT(Physics::OverlapSphere({0, 0, 1.5f}, 0.2f), testing::ElementsAre(box.GetComponent<Collider>()));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 1.7f}, 0.2f).empty());

    struct Case {
        Vec3 point, expected;
    };
    const float corner = std::sqrt(2.f);
    for (const auto& [point, expected] : std::vector<Case>{
             {{0, 0, 5}, {0, 0, corner}},       // onto the turned box's corner
             {{0, 0.5f, 0}, {0, 0.5f, 0}},      // inside stays
             {{10, 5, 0}, {10, 1.5f, 0}},       // over the capsule's top
             {{12, 0.5f, 0}, {10.5f, 0.5f, 0}}, // beside its middle
         }) {
        const Collider& collider = point.x > 5 ? static_cast<const Collider&>(shape) : *box.GetComponent<Collider>();
        const Vec3 closest = collider.ClosestPoint(point);
        EXPECT_NEAR(glm::distance(closest, expected), 0, 1e-4f) << point.x << " " << point.y << " " << point.z;
    }

    auto mesh = std::make_shared<TriangleMesh>();
    // A mesh is a surface without an inside: from z = 20.5, within the box, the closest point is
    // on the face at 21, while a BoxCollider returns such a point unchanged. The ray from 15 meets
    // the face at 19.
    mesh->AddBox(Vec3(0), Vec3(2));
    Node& hull = Node::Create("Hull");
    hull.SetPosition({0, 0, 20});
    hull.AddComponent<MeshCollider>().SetMesh(mesh);
    EXPECT_NEAR(glm::distance(hull.GetComponent<Collider>()->ClosestPoint({0, 0, 20.5f}), {0, 0, 21}), 0, 1e-4f);
    EXPECT_NEAR(Physics::Raycast({{0, 0, 15}, {0, 0, 1}})->distance, 4, 1e-3f);
}

TEST_F(PhysicsTest, AThrownBodyComesToRestAndSleepsSoonAfter) {
    Ground();
    Rigidbody& crate = Crate({0, 0.5f, 0});
    crate.SetSleepThreshold(crate.mass() * 0.125f);
    crate.AddImpulse({3, 4, 0});
    int framesToSleep = 0;
    // The limit of 600 frames ends the loop for a crate that never sleeps, so the check below
    // fails instead of the test hanging.
    while (!crate.isSleeping() && framesToSleep < 600) {
        Step();
        ++framesToSleep;
    }
    EXPECT_LT(framesToSleep, 300);
    const Vec3 rest = crate.node().position();
    EXPECT_GT(rest.x, 1);
    EXPECT_NEAR(rest.y, 0.5f, 0.05f);
    RunFor(1);
    EXPECT_EQ(crate.node().position(), rest);

    // Sleep comes after about 0.3 s at rest, not seconds later.
    Rigidbody& still = Crate({5, 0.5f, 5});
    // The crate is placed already at rest, so checks at 0.2 s and at 0.2 + 0.3 = 0.5 s enclose the
    // moment of sleep without fixing the frame.
    RunFor(0.2);
    EXPECT_FALSE(still.isSleeping());
    RunFor(0.3);
    EXPECT_TRUE(still.isSleeping());
}

TEST_F(PhysicsTest, MotionFollowsTheTimeScale) {
    Rigidbody& crate = Crate({0, 50, 0});
    Time::SetTimeScale(0.1f);
    Step();
    std::vector<float> drops;
    // At a tenth of the speed a frame covers 1/600 s. If the body moved only in larger fixed
    // steps, several frames would show no drop and the next a big one, and the strict comparison
    // would fail.
    for (int frame = 0; frame < 30; ++frame) {
        const float before = crate.node().position().y;
        Step();
        drops.push_back(before - crate.node().position().y);
    }
    for (size_t i = 1; i < drops.size(); ++i)
        EXPECT_GT(drops[i], drops[i - 1]) << "frame " << i; // it falls a little faster every frame, never in jumps

    Time::SetTimeScale(0);
    Step();
    const Vec3 held = crate.node().position();
    RunFor(1);
    EXPECT_EQ(crate.node().position(), held);
    Time::SetTimeScale(1);
}

TEST_F(PhysicsTest, KinematicBodiesRideTheirParentAndDynamicOnesLeaveIt) {
    Ground();
    Node& boat = Box("Boat", {0, 0.5f, 0}, {4, 1, 2});
    boat.AddComponent<Rigidbody>().SetKinematic(true);
    Node& raider = Node::Create("Raider", &boat);
    // The boat's deck is at y = 1 and this node at 0.5 + 1.5 = 2, so a capsule 2 m high stands
    // with its foot on the deck.
    raider.SetLocalPosition({0, 1.5f, 0});
    raider.AddComponent<CapsuleCollider>().SetHeight(2);
    Rigidbody& body = raider.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetFreezeRotation(true);

    for (int frame = 0; frame < 30; ++frame) {
        boat.SetPosition(boat.position() + Vec3(0.05f, 0, 0));
        Step();
    }
    EXPECT_NEAR(raider.position().x, 1.5f, 1e-4f);

    // The raider stays a child of the boat's node, but from here the world places it, so the
    // parent's moves must no longer shift it.
    body.SetKinematic(false);
    body.AddImpulse({0, 0, 3});
    Step();
    const float leftAt = raider.position().x;
    for (int frame = 0; frame < 30; ++frame) {
        boat.SetPosition(boat.position() + Vec3(0.5f, 0, 0));
        Step();
    }
    EXPECT_NEAR(raider.position().x, leftAt, 0.3f); // the boat sailed on 15 m
    EXPECT_GT(raider.position().z, 1);

    // Back to kinematic, it goes with the boat again from where it stands.
    body.SetKinematic(true);
    // This place must become the new offset from the boat: 1 m of sailing adds 1 m, with no jump
    // back to the seat the raider had at first.
    const Vec3 standing = raider.position();
    boat.SetPosition(boat.position() + Vec3(1, 0, 0));
    Step();
    EXPECT_NEAR(glm::distance(raider.position(), standing + Vec3(1, 0, 0)), 0, 1e-4f);
}

// Walkers that the world does not push meet nothing in it, each other included, until one of them is let go.
TEST_F(PhysicsTest, OnlyBodiesThatTheWorldMovesArePaired) {
    Ground();
    std::vector<Rigidbody*> walkers;
    for (const float x : {0.f, 0.6f, 5.f}) {
        Node& node = Node::Create("Walker");
        node.SetPosition({x, 1, 0});
        node.AddComponent<CapsuleCollider>();
        Rigidbody& body = node.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        body.SetFreezeRotation(true);
        walkers.push_back(&body);
    }
    Box("Post", {0.3f, 1, 0}, {0.2f, 2, 0.2f}); // a collider without a body, among the first two
    // Counts the pairs in Bullet's broad phase, before contacts are worked out, so zero means that
    // they were filtered out, not merely that nothing was pushed.
    const auto pairs = [] { return PhysicsWorld::Get().bullet().getPairCache()->getNumOverlappingPairs(); };
    for (int frame = 0; frame < 10; ++frame) {
        walkers[0]->node().SetPosition(walkers[0]->node().position() + Vec3(0, 0, 0.01f));
        Step();
    }
    EXPECT_EQ(pairs(), 0);

    // Let go above the ground, it falls and stands on it rather than through it.
    Node& released = walkers[2]->node();
    // At x = 5 it is far from the other walkers and the post, so the single pair counted
    // afterwards is the one with the ground, which the switch to dynamic has to allow.
    released.SetPosition({5, 3, 0});
    walkers[2]->SetKinematic(false);
    RunFor(2);
    EXPECT_EQ(pairs(), 1);
    EXPECT_NEAR(released.position().y, 1, 0.05f);
}

// A knocked troop: its body's capsule with a wider hit box on a child about the same axis. The hit box rides with
// the body and must never push it; the deck beneath, on the node above the troop, still holds it up.
TEST_F(PhysicsTest, AMovingBodyMeetsNothingThatRidesWithItButStandsOnWhatCarriesIt) {
    Node& deck = Box("Deck", {0, 2.5f, 0}, {20, 1, 20});
    Node& troop = Node::Create("Troop", &deck);
    // The deck's top is at 2.5 + 0.5 = 3. Both capsules are centred at half their height, so their
    // feet are at the node's origin and the wider one encloses the other from the start.
    troop.SetPosition({0, 3, 0});
    CapsuleCollider& capsule = troop.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    Rigidbody& body = troop.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetFreezeRotation(true);
    body.SetSleepThreshold(body.mass() * 0.125f);
    Node& hitbox = Node::Create("Hitbox", &troop);
    CapsuleCollider& hit = hitbox.AddComponent<CapsuleCollider>();
    hit.SetRadius(0.4f);
    hit.SetHeight(2.4f);
    hit.SetCenter({0, 1.2f, 0});
    Step();

    body.SetKinematic(false);
    // An impulse divided by the mass is a change of speed, so the troop starts at 1.4 m/s towards
    // -z whatever its mass.
    body.AddImpulse({0, 0, -1.4f * body.mass()});
    for (int frame = 0; frame < 300 && !body.isSleeping(); ++frame)
        Step();
    EXPECT_TRUE(body.isSleeping());
    EXPECT_NEAR(troop.position().x, 0, 0.01f) << "pushed sideways by its own hit box";
    EXPECT_LT(troop.position().z, -0.2f);
    EXPECT_NEAR(troop.position().y, 3, 0.05f);
}

// Flies by setting its node's position in each update, so it jumps from place to place and physics
// has to sweep the gap. The node needs its Collider before this component is enabled, since
// OnEnable subscribes to it.
struct Projectile : Component {
    Vec3 velocity{0};
    std::vector<std::string> hits;
    void OnEnable() override { node().GetComponent<Collider>()->onTriggerEnter.Add(this, &Projectile::Hit); }
    void Hit(Collider& other) { hits.push_back(other.node().name()); }
    void OnUpdate() override { node().SetPosition(node().position() + velocity * Time::deltaTime()); }
};

TEST_F(PhysicsTest, AFastTriggerMeetsEverythingInItsWayOnceAndInOrder) {
    for (int i = 0; i < 3; ++i) {
        Node& target = Node::Create("Target" + std::to_string(i));
        target.SetPosition({0, 1, 10.f + 7.3f * i});
        target.AddComponent<CapsuleCollider>().SetRadius(0.3f);
    }
    Box("Wall", {0, 1, 60}, {10, 10, 0.2f});
    // Made inactive, so that OnEnable waits until the collider, the trigger flag and the velocity
    // are set.
    Node& arrow = Node::Create("Arrow", nullptr, false);
    arrow.SetPosition({0, 1, 0});
    arrow.AddComponent<BoxCollider>().SetSize({0.05f, 0.05f, 0.4f});
    arrow.GetComponent<Collider>()->SetTrigger(true);
    arrow.AddComponent<Rigidbody>().SetKinematic(true);
    auto& flight = arrow.AddComponent<Projectile>();
    flight.velocity = {0, 0, 240}; // 4 m a frame, more than ten times the targets' width
    arrow.SetActive(true);
    // Standing at multiples of 4 m and reaching 0.2 m either way, the arrow steps over Target0,
    // which spans 9.7 to 10.3. In 0.4 s it covers 96 m, past the wall. ElementsAre also fails if a
    // name comes twice.
    RunFor(0.4);
    EXPECT_THAT(flight.hits, testing::ElementsAre("Target0", "Target1", "Target2", "Wall"));
}

TEST_F(PhysicsTest, ATriggerListenerMayDestroyEitherSide) {
    // Destroys both sides from within the callback. The trigger overlaps two boxes, so another
    // touch may be waiting, and it must not reach a node already being destroyed.
    struct Destroyer : Component {
        void OnEnable() override { node().GetComponent<Collider>()->onTriggerEnter.Add(this, &Destroyer::Hit); }
        void Hit(Collider& other) {
            EXPECT_FALSE(node().isBeingDestroyed());
            other.node().Destroy();
            node().Destroy();
        }
    };
    const Ref<Node> a = &Box("A", {0, 0, 0}, Vec3(1));
    const Ref<Node> b = &Box("B", {0, 0, 0.5f}, Vec3(1));
    Node& trigger = Box("Trigger", {0, 0, 0.2f}, Vec3(1));
    trigger.GetComponent<Collider>()->SetTrigger(true);
    const Ref<Destroyer> destroyer = &trigger.AddComponent<Destroyer>();
    Step();
    EXPECT_FALSE(destroyer);
    Step(2);
    // Which box is reported first is left open, so the check asks that exactly one of the two is
    // gone.
    EXPECT_NE(bool(a), bool(b)); // the second touch was dropped with the trigger
}

TEST_F(PhysicsTest, ABodyGrowsWhileItsScaleChangesEveryFrame) {
    // A troop turning giant: its scale is tweened for a second, with the capsule on the body's node or on a child.
    for (const bool onChild : {true, false}) {
        SCOPED_TRACE(onChild ? "collider on a child" : "collider on the body's node");
        Ground();
        Node& troop = Node::Create("Troop");
        troop.SetPosition({0, 0, 0});
        Rigidbody& body = troop.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        Node& shape = onChild ? Node::Create("Body", &troop) : troop;
        CapsuleCollider& capsule = shape.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(2);
        capsule.SetCenter({0, 1, 0});
        const Ray down{{0, 10, 0}, {0, -1, 0}};
        for (int frame = 1; frame <= 60; ++frame) {
            troop.SetLocalScale(Vec3(1 + frame / 60.f));
            // Read before Step, so the bounds must follow the scale at once. In frame 60 the scale
            // is 2 and the top at 4, which is 6 m below the start of the ray cast afterwards.
            EXPECT_NEAR(capsule.bounds().max().y, 2 * troop.localScale().y, 1e-3f) << "frame " << frame;
            Step();
        }
        EXPECT_NEAR(Physics::Raycast(down, 20, Layers::ToMask(0))->distance, 6, 1e-3f);
        troop.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, LayersCanBeNamedAndKeptApart) {
    Layers::SetName(8, "Attacker");
    EXPECT_EQ(Layers::NameToLayer("Attacker"), 8);
    EXPECT_EQ(Layers::NameToLayer("Nobody"), -1);
    // Default is bit 0 and Attacker bit 8, which gives 0x001 + 0x100 = 0x101.
    EXPECT_EQ(Layers::GetMask({"Default", "Attacker"}), 0x101u);
    EXPECT_THROW(Layers::GetMask({"Nobody"}), std::invalid_argument);

    Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, 8);
    Rigidbody& crate = Crate({0, 2, 0});
    RunFor(1);
    EXPECT_NEAR(crate.node().position().y, 0.5f, 0.05f);
    Layers::IgnoreCollision(0, 8);
    // By now the crate may be asleep, and a sleeping body would not notice that its support is
    // gone.
    crate.WakeUp();
    RunFor(1);
    EXPECT_LT(crate.node().position().y, -1); // fell through
}

} // namespace
} // namespace ostrabay

/*
 * Fills the ramp island with a hundred walking agents, one thrown crate and one arrow flying at a
 * post. Build sets them all going and returns references to them, and a shared counter that the
 * arrow's trigger callback raises.
 */
#include "support/RampScene.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace ostrabay {

namespace {

// Flies straight on at a steady speed of game time.
struct Flight : Component {
    Vec3 velocity{0};
    void OnUpdate() override { node().SetPosition(node().position() + velocity * Time::deltaTime()); }
};

} // namespace

RampScene RampScene::Build() {
    RampScene scene;
    scene.island = RampIsland::Build();

    // Ten rows of ten on the shore before the ramp, each headed for its own spot on the plateau (ten rows the other
    // way).
    for (int i = 0; i < WalkerCount; ++i) {
        // Created inactive, so that the agent has its radius and speed before it first wakes; the
        // destination is given once it is active.
        Node& walker = Node::Create("Walker" + std::to_string(i), nullptr, false);
        // Walker 37 is in row 3, column 7, and starts at x = -16.4, z = 3. Its destination swaps
        // the two: x = 16.4, z = -4.8, each shifted by up to 0.2.
        walker.SetPosition({-20.f + (i / 10) * 1.2f, 0, -5.4f + (i % 10) * 1.2f});
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.SetRadius(0.35f);
        agent.SetSpeed(Random::Range(3.f, 4.f));
        walker.SetActive(true);
        const Vec3 destination(8.f + (i % 10) * 1.2f + Random::Range(-0.2f, 0.2f), RampIsland::PlateauHeight,
                               -12.f + (i / 10) * 2.4f + Random::Range(-0.2f, 0.2f));
        agent.SetDestination(destination);
        scene.walkers.push_back(&agent);
        scene.destinations.push_back(destination);
    }

    Node& crate = Node::Create("Crate");
    crate.SetPosition({-10, 0.5f, 15});
    crate.AddComponent<BoxCollider>();
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    // Tied to the mass, so the threshold per unit of mass does not change with the body.
    body.SetSleepThreshold(body.mass() * 0.125f);
    body.AddImpulse({4, 5, -2});
    scene.crate = &body;

    Node& post = Node::Create("Post");
    post.SetPosition({-15, 1, -15});
    auto& postShape = post.AddComponent<CapsuleCollider>();
    postShape.SetRadius(0.2f);
    scene.post = &postShape;

    Node& arrow = Node::Create("Arrow", nullptr, false);
    arrow.SetPosition({-15, 1, 15});
    auto& arrowShape = arrow.AddComponent<BoxCollider>();
    // At 4 m a frame the arrow goes from z = -13 to z = -17 and overlaps the post at z = -15 in
    // neither place, so a hit is counted only if the path between is tested.
    arrowShape.SetSize({0.05f, 0.05f, 0.5f});
    arrowShape.SetTrigger(true);
    arrow.AddComponent<Rigidbody>().SetKinematic(true);
    arrow.AddComponent<Flight>().velocity = {0, 0, -ArrowSpeed};
    // The callback holds its own copies of the counter's pointer and the post's reference, so it
    // does not depend on the local `scene`.
    arrowShape.onTriggerEnter.Add(
        Callback<Collider&>::Unowned([hits = scene.postHits, post = scene.post](Collider& other) {
            if (&other == post.get())
                ++*hits;
        }));
    arrow.SetActive(true);
    scene.arrow = &arrow;
    return scene;
}

} // namespace ostrabay

// The one world of bodies and colliders behind `Physics`, stepped in the physics phase on game time.
#pragma once

#include "engine/core/System.h"

#include <memory>

class btDiscreteDynamicsWorld;

namespace ostrabay {

class Collider;
class Rigidbody;

// Only the physics folder uses it. Changes to colliders and bodies are gathered and carried out at the next step or
// query, so that the hooks of one node may run in any order.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();
    // Null during shutdown or before any collider has been enabled.
    static PhysicsWorld* Find();

    void Tick() override;
    // Advances by `seconds` in steps of at most 1/60 s, then tells triggers what they touched.
    void Step(float seconds);

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkChanged(Collider& collider);
    // Takes the body out of the world at once; its collider stands alone from the next sync.
    void DetachBody(Rigidbody& body);
    // Re-adds a body whose kind or mass changed.
    void Readd(Rigidbody& body);

    // Carries out pending changes and brings every object to its node.
    void Sync();

    btDiscreteDynamicsWorld& bullet();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace ostrabay

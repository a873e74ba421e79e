// Lets the physics world move a node: it falls, is pushed and comes to rest, or is carried by its node (kinematic).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class btRigidBody;

namespace ostrabay {

class Collider;

// Its shape is the first collider on the same node. A dynamic body ignores its parent's motion: moving the node
// itself (not its parent) puts the body there.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float kilograms);
    bool isKinematic() const { return _isKinematic; }
    // Switching keeps the node where it is and starts from rest.
    void SetKinematic(bool isKinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // Keeps the body upright.
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Fractions of speed lost each second.
    float drag() const { return _drag; }
    float angularDrag() const { return _angularDrag; }
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    // A kinetic energy per kilogram (m²/s²): below it for 0.3 s of game time, the body sleeps.
    float sleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold);

    // Metres per second; zero without a shape.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;

    // A change of momentum, in newton seconds, at the centre; it wakes the body. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);
    bool isSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    // Sets up the built body to match the fields.
    void Configure();
    void ShapeChanged();

    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _sleepThreshold = 0.005f;

    std::unique_ptr<btRigidBody> _body;
    Collider* _collider = nullptr;
    // What the world last wrote to the node, to tell its own moves from a parent's.
    Vec3 _writtenPosition{0};
    Quat _writtenRotation;

    FIELDS(Rigidbody, _mass, _isKinematic, _useGravity, _freezeRotation, _drag, _angularDrag, _sleepThreshold)
};

} // namespace ostrabay

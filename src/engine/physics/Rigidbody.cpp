/*
 * Keeps a body's settings in plain fields and copies them to the Bullet body while there is one.
 * That body is built by the world's Sync, which calls Configure on it, so settings made earlier
 * wait in the fields until then. Enabling marks the node's colliders for a rebuild, and disabling
 * also takes the body out at once. SetKinematic, SetVelocity and AddImpulse run Sync first, so
 * that a rebuild still pending is done before they touch the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(Rigidbody);

Rigidbody::Rigidbody() = default;

// Find rather than Get, so that a component destroyed during shutdown does not bring a new world
// into being.
Rigidbody::~Rigidbody() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->DetachBody(*this);
}

void Rigidbody::OnEnable() {
    ShapeChanged();
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->DetachBody(*this);
    ShapeChanged();
}

// Nothing is rebuilt here: the next Sync works through the marked colliders in order, and the
// first to find this body free becomes its shape.
void Rigidbody::ShapeChanged() {
    for (Collider* collider : node().GetComponents<Collider>())
        if (collider->isActiveAndEnabled())
            PhysicsWorld::Get().MarkChanged(*collider);
}

void Rigidbody::Configure() {
    btRigidBody& body = *_body;
    const btCollisionShape* shape = body.getCollisionShape();
    const bool canMove = !_isKinematic && !shape->isConcave() && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE;
    if (!_isKinematic && !canMove)
        Log::Error("The body of {0} has a shape that cannot fall; it stays kinematic", node().path());
    // Bullet takes zero mass as immovable, so a body that can move gets at least a tiny one.
    const float mass = canMove ? std::max(_mass, 1e-4f) : 0.f;
    btVector3 inertia(0, 0, 0);
    if (canMove)
        shape->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Read after setMassProps, which marks a body of zero mass static; here that mark gives way to
    // the kinematic one.
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (!canMove)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Otherwise adding the body to the world would overwrite the gravity set on the next line.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(_useGravity && canMove ? PhysicsWorld::Get().bullet().getGravity() : btVector3(0, 0, 0));
    body.setDamping(Math::Clamp01(_drag), Math::Clamp01(_angularDrag));
    body.setAngularFactor(_freezeRotation ? 0.f : 1.f);
    // The speed at which v²/2 equals the threshold: 0.005 gives sqrt(0.01) = 0.1, used for metres
    // and radians per second alike.
    const float speed = std::sqrt(2 * std::max(_sleepThreshold, 0.f));
    body.setSleepingThresholds(speed, speed);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
}

void Rigidbody::SetMass(float kilograms) {
    _mass = kilograms;
    if (_body && !_isKinematic) {
        // Readd runs Configure, which zeroes the velocity, so it is saved here and put back; a
        // falling body keeps falling.
        const btVector3 velocity = _body->getLinearVelocity();
        PhysicsWorld::Get().Readd(*this);
        _body->setLinearVelocity(velocity);
    }
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic)
        return;
    _isKinematic = isKinematic;
    PhysicsWorld::Get().Sync();
    if (_body) {
        // From where the node is now, which the body may not have caught up with.
        const btTransform pose = _body->getWorldTransform();
        PhysicsWorld::Get().Readd(*this);
        // Bullet derives a kinematic body's velocity from the gap between this pose and the
        // current one; with both equal it starts at rest.
        _body->setInterpolationWorldTransform(pose);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_body)
        _body->setGravity(_useGravity && !_isKinematic ? PhysicsWorld::Get().bullet().getGravity()
                                                       : btVector3(0, 0, 0));
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_body) {
        _body->setAngularFactor(freeze ? 0.f : 1.f);
        // The zero factor only stops new spin, so what the body already has is removed here.
        if (freeze)
            _body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    if (_body)
        _body->setDamping(Math::Clamp01(_drag), Math::Clamp01(_angularDrag));
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body)
        _body->setDamping(Math::Clamp01(_drag), Math::Clamp01(_angularDrag));
}

void Rigidbody::SetSleepThreshold(float threshold) {
    _sleepThreshold = threshold;
    if (_body) {
        const float speed = std::sqrt(2 * std::max(threshold, 0.f));
        _body->setSleepingThresholds(speed, speed);
    }
}

Vec3 Rigidbody::velocity() const {
    return _body ? FromBullet(_body->getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    PhysicsWorld::Get().Sync();
    if (_body && !_isKinematic) {
        _body->setLinearVelocity(ToBullet(velocity));
        _body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    return _body ? FromBullet(_body->getAngularVelocity()) : Vec3(0);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    PhysicsWorld::Get().Sync();
    if (_body && !_isKinematic) {
        _body->applyCentralImpulse(ToBullet(impulse));
        _body->activate(true);
    }
}

bool Rigidbody::isSleeping() const {
    // A body still waiting for the rest of its island to settle counts as awake.
    return !_body || _body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (_body)
        _body->activate(true);
}

} // namespace ostrabay

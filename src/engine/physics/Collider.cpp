/*
 * Ties a collider's life to the physics world: enabling registers it, while disabling or
 * destroying it unregisters it if a world still exists. Setters only mark a change, and reading
 * the bounds syncs the world first.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

#include <btBulletCollisionCommon.h>

namespace ostrabay {

Collider::Collider() = default;

Collider::~Collider() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->Unregister(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    MarkChanged();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    MarkChanged();
}

void Collider::MarkChanged() {
    // An unregistered collider has nothing in the world to rebuild, so the setters may be called
    // before it is enabled.
    if (_isRegistered)
        PhysicsWorld::Get().MarkChanged(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return _live ? _body : nullptr;
}

Mat4 Collider::pose() const {
    const Node& at = node();
    // The pose carries no scale, so the centre is scaled here: a centre of y 1 at scale 2 lies 2
    // along the node's own y axis.
    return Pose(at.position(), at.rotation()) * glm::translate(Mat4(1), _center * glm::abs(at.worldScale()));
}

Bounds Collider::bounds() const {
    if (_isRegistered)
        PhysicsWorld::Get().Sync();
    if (!_live)
        return {node().position(), Vec3(0)};
    btVector3 low, high;
    _live->getCollisionShape()->getAabb(_live->getWorldTransform(), low, high);
    return Bounds::FromCorners(FromBullet(low), FromBullet(high));
}

} // namespace ostrabay

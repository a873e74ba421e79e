/*
 * Answers casts and overlap queries by running Bullet's own tests on the shared physics world and
 * turning the results into engine types. The queries reach that world through a helper that syncs
 * it first, so pending changes to colliders count. Small callback types filter candidates by layer
 * and gather the hits. A hit leads back to its collider through the Bullet object's user pointer,
 * which must therefore hold a `Collider`.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace ostrabay {

namespace {

bool InMask(const btBroadphaseProxy* proxy, LayerMask mask) {
    // Only the object's group is compared with the caller's mask. The object's own mask is left
    // out, which is why layer pairs set to ignore each other do not hide anything from casts.
    return (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) != 0;
}

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const btVector3& from, const btVector3& to, LayerMask mask)
        : ClosestRayResultCallback(from, to), mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }

    LayerMask mask;
};

struct NearestSweep : btCollisionWorld::ClosestConvexResultCallback {
    NearestSweep(const btVector3& from, const btVector3& to, LayerMask mask)
        : ClosestConvexResultCallback(from, to), mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }

    LayerMask mask;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject* probe, LayerMask mask) : probe(probe), mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap between the shapes, so only contacts that touch or overlap
        // count.
        if (point.getDistance() <= 0) {
            // Bullet may pass the probe as either of the two objects, so the collider is whichever
            // one is not the probe.
            const btCollisionObject* other =
                a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
            found.push_back(static_cast<Collider*>(other->getUserPointer()));
        }
        return 0;
    }

    const btCollisionObject* probe;
    LayerMask mask;
    std::vector<Collider*> found;
};

btDiscreteDynamicsWorld& SyncedWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    return world.bullet();
}

} // namespace

Vec3 Physics::gravity() {
    return FromBullet(PhysicsWorld::Get().bullet().getGravity());
}

void Physics::SetGravity(Vec3 gravity) {
    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().bullet();
    world.setGravity(ToBullet(gravity));
    // Bullet keeps gravity on each body, and the world's setter passes over sleeping ones. This
    // loop reaches those too, but leaves out bodies that are kinematic or do not use gravity.
    for (int i = 0; i < world.getNumCollisionObjects(); ++i)
        if (btRigidBody* body = btRigidBody::upcast(world.getCollisionObjectArray()[i]))
            if (const Rigidbody* owner = static_cast<Collider*>(body->getUserPointer())->attachedRigidbody();
                owner && owner->useGravity() && !owner->isKinematic())
                body->setGravity(ToBullet(gravity));
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask mask) {
    const Vec3 direction = Math::Normalized(ray.direction);
    // Written as a negation so that a NaN distance is turned away along with zero and negative
    // ones.
    if (direction == Vec3(0) || !(maxDistance > 0))
        return std::nullopt;
    // A true float infinity would make the end point infinite or NaN, so the length is capped at
    // 1e6.
    maxDistance = std::min(maxDistance, Infinity);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + direction * maxDistance);
    NearestRay result(from, to, mask);
    SyncedWorld().rayTest(from, to, result);
    if (!result.hasHit())
        return std::nullopt;
    // The fraction is of the whole segment, whose length is `maxDistance` because the direction
    // was normalised: 0.25 of 20 is a distance of 5.
    return RaycastHit{FromBullet(result.m_hitPointWorld), Math::Normalized(FromBullet(result.m_hitNormalWorld)),
                      result.m_closestHitFraction * maxDistance,
                      static_cast<Collider*>(result.m_collisionObject->getUserPointer())};
}

std::optional<RaycastHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, LayerMask mask) {
    const Vec3 direction = Math::Normalized(ray.direction);
    if (direction == Vec3(0) || !(maxDistance > 0) || !(radius > 0))
        return std::nullopt;
    maxDistance = std::min(maxDistance, Infinity);
    btSphereShape sphere(radius);
    btTransform from = btTransform::getIdentity();
    btTransform to = btTransform::getIdentity();
    from.setOrigin(ToBullet(ray.origin));
    to.setOrigin(ToBullet(ray.origin + direction * maxDistance));
    NearestSweep result(from.getOrigin(), to.getOrigin(), mask);
    SyncedWorld().convexSweepTest(&sphere, from, to, result);
    if (!result.hasHit())
        return std::nullopt;
    // The distance is how far the sphere's centre travelled, not how far away the hit point is: a
    // sphere of radius 1 going straight at a wall 10 ahead reports about 9.
    return RaycastHit{FromBullet(result.m_hitPointWorld), Math::Normalized(FromBullet(result.m_hitNormalWorld)),
                      result.m_closestHitFraction * maxDistance,
                      static_cast<Collider*>(result.m_hitCollisionObject->getUserPointer())};
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    // A zero or negative radius becomes a tiny sphere, so the query then acts as a test of a
    // point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world; it lives for this call only, and the sphere is
    // declared before it so that it outlives it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    btTransform pose = btTransform::getIdentity();
    pose.setOrigin(ToBullet(center));
    probe.setWorldTransform(pose);
    Overlaps result(&probe, mask);
    SyncedWorld().contactTest(&probe, result);
    // Several contacts may name one collider; keep the first of each.
    std::vector<Collider*> unique;
    // A linear search keeps the order in which Bullet reported the colliders, which sorting by
    // pointer would lose.
    for (Collider* collider : result.found)
        if (std::find(unique.begin(), unique.end(), collider) == unique.end())
            unique.push_back(collider);
    return unique;
}

} // namespace ostrabay

#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MovingBroadphase.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace ostrabay {

namespace {

// Troops wait for their bodies to sleep before they get up, so a body sleeps soon after it rests.
constexpr float SleepDelay = 0.3f;

struct Holder {
    std::unique_ptr<PhysicsWorld> world;
};

Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

// What a trigger on `layer` tells of: colliders that are no triggers, on layers that meet its own.
bool TriggerMeets(const btCollisionObject* self, int layer, const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != self && !ColliderOf(object)->isTrigger() &&
           Layers::Collide(layer, ColliderOf(object)->node().layer());
}

// Every hit of a sweep, not only the nearest.
struct SweepAll : btCollisionWorld::ConvexResultCallback {
    SweepAll(const btCollisionObject* self, int layer) : self(self), layer(layer) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return TriggerMeets(self, layer, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        hits.push_back({result.m_hitFraction, ColliderOf(result.m_hitCollisionObject)});
        return m_closestHitFraction;
    }

    const btCollisionObject* self;
    int layer;
    std::vector<std::pair<float, Collider*>> hits;
};

struct Touching : btCollisionWorld::ContactResultCallback {
    Touching(const btCollisionObject* self, int layer) : self(self), layer(layer) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return TriggerMeets(self, layer, proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0)
            return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = ColliderOf(other);
        if (std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }

    const btCollisionObject* self;
    int layer;
    std::vector<Collider*> found;
};

// A moving body never meets a collider on its own node or below it: such a collider rides along with the body, and
// one around the same axis (a troop's hit box about its body) would push it sideways at every step for as long as
// it moves.
bool RidesWith(const btCollisionObject& moving, const btCollisionObject& other) {
    return ColliderOf(&other)->node().IsChildOf(ColliderOf(&moving)->node());
}

// Two objects of which neither moves under the world's forces never push each other, so the world makes no pair of
// them: without it, every troop's collider that follows its walk would be tested against all it passes, at each step,
// for contacts that nothing reads. A body that changes kind is added anew, and its pairs are judged again. The broad
// phase offers no such pair in the first place; the filter still turns away those of the trees' own walks.
struct MovingPairsOnly : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
        const bool firstMoves = MovingBroadphase::Moves(first);
        const bool secondMoves = MovingBroadphase::Moves(second);
        return (firstMoves || secondMoves) && !(firstMoves && RidesWith(first, second)) &&
               !(secondMoves && RidesWith(second, first));
    }
};

bool Contains(const std::vector<ObjectId>& ids, ObjectId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

struct PhysicsWorld::Impl {
    Impl() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
        gDeactivationTime = SleepDelay;
    }

    ~Impl() {
        // Whatever is left belongs to colliders that outlive the world, which forget it.
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }

    void Add(Collider& collider, btCollisionObject& object) {
        const int layer = collider.node().layer();
        const int group = static_cast<int>(Layers::ToMask(layer));
        const int mask = static_cast<int>(Layers::CollisionMask(layer));
        if (auto* body = btRigidBody::upcast(&object))
            world.addRigidBody(body, group, mask);
        else
            world.addCollisionObject(&object, group, mask);
        collider._syncedLayer = layer;
    }

    void Remove(btCollisionObject& object) {
        if (auto* body = btRigidBody::upcast(&object))
            world.removeRigidBody(body);
        else
            world.removeCollisionObject(&object);
    }

    MovingPairsOnly pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    MovingBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    // In the order they were enabled, which keeps runs alike.
    std::vector<Collider*> colliders;
    // Node::changeCount when every collider last matched its node.
    uint64_t syncedChanges = 0;
    std::vector<Ref<Collider>> changed;
    uint32_t layerVersion = 0;
};

PhysicsWorld::PhysicsWorld() : System(Phase::Physics), _impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : _impl->colliders) {
        collider->_live = nullptr;
        collider->_isRegistered = false;
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    auto& holder = Shared<Holder>();
    if (!holder.world)
        holder.world = std::make_unique<PhysicsWorld>();
    return *holder.world;
}

PhysicsWorld* PhysicsWorld::Find() {
    const Holder* holder = FindShared<Holder>();
    return holder ? holder->world.get() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    return _impl->world;
}

void PhysicsWorld::Tick() {
    Step(Time::deltaTime());
}

void PhysicsWorld::Register(Collider& collider) {
    if (!collider._isRegistered) {
        collider._isRegistered = true;
        _impl->colliders.push_back(&collider);
        // A trigger sweeps from where it was enabled, though it may move before the next step.
        collider._lastPose = collider.pose();
    }
    MarkChanged(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider._isRegistered)
        return;
    collider._isRegistered = false;
    std::erase(_impl->colliders, &collider);
    if (Rigidbody* body = collider.attachedRigidbody())
        DetachBody(*body);
    if (collider._live)
        _impl->Remove(*collider._live);
    collider._live = nullptr;
    collider._body = nullptr;
    collider._object.reset();
    collider._shape.reset();
    collider._touching.clear();
    collider._lastPose.reset();
    collider._isChanged = false;
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    if (!collider._isChanged) {
        collider._isChanged = true;
        _impl->changed.push_back(&collider);
    }
}

void PhysicsWorld::DetachBody(Rigidbody& body) {
    if (!body._body)
        return;
    if (Collider* collider = body._collider) {
        collider->_live = nullptr;
        collider->_body = nullptr;
        if (collider->_isRegistered)
            MarkChanged(*collider);
    }
    if (body._body->isInWorld())
        _impl->world.removeRigidBody(body._body.get());
    body._body.reset();
    body._collider = nullptr;
}

void PhysicsWorld::Readd(Rigidbody& body) {
    if (!body._body || !body._collider)
        return;
    _impl->world.removeRigidBody(body._body.get());
    body.Configure();
    _impl->Add(*body._collider, *body._body);
}

namespace {

void Place(btCollisionObject& object, const btTransform& transform) {
    object.setWorldTransform(transform);
    object.setInterpolationWorldTransform(transform);
}

} // namespace

void PhysicsWorld::Sync() {
    Impl& impl = *_impl;
    // Rebuilding may mark others (a body's old collider), so walk by index.
    for (size_t i = 0; i < impl.changed.size(); ++i) {
        Collider* collider = impl.changed[i];
        if (!collider || !collider->_isChanged)
            continue;
        if (!collider->_isRegistered) {
            collider->_isChanged = false;
            continue;
        }
        Node& node = collider->node();
        Rigidbody* body = node.GetComponent<Rigidbody>();
        if (body && !body->isActiveAndEnabled())
            body = nullptr;
        if (body && body->_collider && body->_collider != collider)
            body = nullptr;
        // Still marked while its old body goes, so that the detaching does not queue this rebuild again.
        if (body)
            DetachBody(*body);
        collider->_isChanged = false;
        if (collider->_live)
            impl.Remove(*collider->_live);
        collider->_live = nullptr;
        collider->_body = nullptr;
        collider->_object.reset();

        collider->_shapeScale = glm::abs(node.worldScale());
        collider->_shape = collider->CreateShape(collider->_shapeScale);
        collider->_shape->setUserPointer(collider);
        const btTransform pose = ToBullet(collider->pose());
        btCollisionObject* object;
        if (body) {
            body->_body = std::make_unique<btRigidBody>(0, nullptr, collider->_shape.get());
            body->_collider = collider;
            collider->_body = body;
            object = body->_body.get();
            Place(*object, pose);
            body->Configure();
            body->_writtenPosition = node.localPosition();
            body->_writtenRotation = node.localRotation();
        } else {
            collider->_object = std::make_unique<btCollisionObject>();
            object = collider->_object.get();
            object->setCollisionShape(collider->_shape.get());
            Place(*object, pose);
        }
        object->setUserPointer(collider);
        object->setCollisionFlags(collider->_isTrigger
                                      ? object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                      : object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
        collider->_live = object;
        impl.Add(*collider, *object);
        collider->_syncedVersion = node.transformVersion();
    }
    impl.changed.clear();

    const bool layersChanged = impl.layerVersion != Layers::collisionVersion();
    impl.layerVersion = Layers::collisionVersion();
    // The walk below finds nothing to do while no node has moved since the last one: a cast right after another, say.
    if (!layersChanged && impl.syncedChanges == Node::changeCount())
        return;
    for (Collider* collider : impl.colliders) {
        btCollisionObject* object = collider->_live;
        if (!object)
            continue;
        Node& node = collider->node();
        if (layersChanged || node.layer() != collider->_syncedLayer) {
            impl.Remove(*object);
            impl.Add(*collider, *object);
        }
        if (node.transformVersion() == collider->_syncedVersion)
            continue;
        if (glm::abs(node.worldScale()) != collider->_shapeScale) {
            MarkChanged(*collider);
            continue;
        }
        Rigidbody* body = collider->attachedRigidbody();
        if (body && !body->isKinematic() && node.localPosition() == body->_writtenPosition &&
            node.localRotation() == body->_writtenRotation) {
            // Only a parent moved: the body stays where the world has it.
            const Mat4 nodePose = FromBullet(object->getWorldTransform()) *
                                  glm::translate(Mat4(1), -collider->_center * collider->_shapeScale);
            node.SetPosition(Vec3(nodePose[3]));
            node.SetRotation(glm::quat_cast(nodePose));
            body->_writtenPosition = node.localPosition();
            body->_writtenRotation = node.localRotation();
        } else {
            if (body && !body->isKinematic()) {
                Place(*object, ToBullet(collider->pose()));
                body->_writtenPosition = node.localPosition();
                body->_writtenRotation = node.localRotation();
            } else {
                // A kinematic body keeps its last pose for the interpolation that gives it a velocity.
                object->setWorldTransform(ToBullet(collider->pose()));
                if (!body)
                    object->setInterpolationWorldTransform(object->getWorldTransform());
            }
            object->activate();
            impl.world.updateSingleAabb(object);
        }
        collider->_syncedVersion = node.transformVersion();
    }
    impl.syncedChanges = Node::changeCount();
    // Rebuilds that the loop asked for.
    if (!impl.changed.empty())
        Sync();
}

void PhysicsWorld::Step(float seconds) {
    Sync();
    if (seconds > 0) {
        const int steps = std::max(1, static_cast<int>(std::ceil(seconds * Time::StepsPerSecond - 1e-3f)));
        for (int i = 0; i < steps; ++i)
            _impl->world.stepSimulation(seconds / steps, 0);
    }

    // Bodies moved by the world carry their nodes.
    for (Collider* collider : _impl->colliders) {
        Rigidbody* body = collider->attachedRigidbody();
        if (!body || body->isKinematic() || !collider->_live || !collider->_live->isActive())
            continue;
        Node& node = collider->node();
        const Mat4 nodePose = FromBullet(collider->_live->getWorldTransform()) *
                              glm::translate(Mat4(1), -collider->_center * collider->_shapeScale);
        node.SetPosition(Vec3(nodePose[3]));
        node.SetRotation(glm::quat_cast(nodePose));
        body->_writtenPosition = node.localPosition();
        body->_writtenRotation = node.localRotation();
        collider->_syncedVersion = node.transformVersion();
    }

    // Triggers: whatever they swept through since the last step, nearest first, then what they touch now.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (Collider* trigger : _impl->colliders) {
        btCollisionObject* object = trigger->_live;
        if (!trigger->_isTrigger || !object)
            continue;
        const int layer = trigger->node().layer();
        std::vector<Collider*> candidates;
        const Mat4 now = FromBullet(object->getWorldTransform());
        if (trigger->_lastPose && *trigger->_lastPose != now && trigger->_shape->isConvex()) {
            SweepAll sweep(object, layer);
            _impl->world.convexSweepTest(static_cast<btConvexShape*>(trigger->_shape.get()),
                                         ToBullet(*trigger->_lastPose), object->getWorldTransform(), sweep);
            std::sort(sweep.hits.begin(), sweep.hits.end(), [](const auto& a, const auto& b) {
                return a.first < b.first || (a.first == b.first && a.second->objectId() < b.second->objectId());
            });
            for (const auto& [fraction, collider] : sweep.hits)
                if (std::find(candidates.begin(), candidates.end(), collider) == candidates.end())
                    candidates.push_back(collider);
        }
        Touching touching(object, layer);
        _impl->world.contactTest(object, touching);
        for (Collider* collider : touching.found)
            if (std::find(candidates.begin(), candidates.end(), collider) == candidates.end())
                candidates.push_back(collider);
        for (Collider* collider : candidates)
            if (!Contains(trigger->_touching, collider->objectId()))
                entered.emplace_back(trigger, collider);
        trigger->_touching.clear();
        for (Collider* collider : touching.found)
            trigger->_touching.push_back(collider->objectId());
        trigger->_lastPose = now;
    }
    const auto running = [](const Ref<Collider>& collider) {
        return collider && collider->isActiveAndEnabled() && !collider->node().isBeingDestroyed();
    };
    for (const auto& [trigger, other] : entered) {
        if (running(trigger) && running(other))
            Guarded(typeid(Collider), "onTriggerEnter", [&] { trigger->onTriggerEnter(*other); });
        if (running(trigger) && running(other))
            Guarded(typeid(Collider), "onTriggerEnter", [&] { other->onTriggerEnter(*trigger); });
    }
}

} // namespace ostrabay

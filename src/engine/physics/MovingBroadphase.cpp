#include "engine/physics/MovingBroadphase.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

namespace ostrabay {

namespace {

// The moving bodies whose leaves meet the still object's leaf.
struct MeetMoving : btDbvt::ICollide {
    explicit MeetMoving(const btDbvtProxy& still) : still(still) {}

    void Process(const btDbvtNode* node) override {
        auto* moving = static_cast<btDbvtProxy*>(node->data);
        if (Intersect(moving->leaf->volume, still.leaf->volume))
            met.push_back(moving);
    }

    const btDbvtProxy& still;
    std::vector<btDbvtProxy*> met;
};

// The trees' own walk: every leaf that meets the proxy's is offered to the pair cache, in the trees' order.
struct OfferAll : btDbvt::ICollide {
    explicit OfferAll(btDbvtBroadphase& broadphase) : broadphase(broadphase) {}

    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b)
            return;
        broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                                   static_cast<btDbvtProxy*>(b->data));
        ++broadphase.m_newpairs;
    }

    btDbvtBroadphase& broadphase;
};

} // namespace

bool MovingBroadphase::Moves(const btCollisionObject& object) {
    return !object.isStaticOrKinematicObject();
}

MovingBroadphase::MovingBroadphase() {
    // The walks of still objects no longer count the pairs that the filter turned away, which kept the cleanup of
    // pairs whose boxes have parted going over every pair at every step; it still does.
    m_cupdates = 100;
}

MovingBroadphase::~MovingBroadphase() = default;

btBroadphaseProxy* MovingBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                 btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
    if (Moves(*static_cast<const btCollisionObject*>(userPtr)))
        _movingLeaves[proxy] = _moving.insert(proxy->leaf->volume, proxy);
    return proxy;
}

void MovingBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (const auto found = _movingLeaves.find(proxy); found != _movingLeaves.end()) {
        _moving.remove(found->second);
        _movingLeaves.erase(found);
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void MovingBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                               btDispatcher* dispatcher) {
    auto& dbvtProxy = *static_cast<btDbvtProxy*>(proxy);
    if (const auto found = _movingLeaves.find(proxy); found != _movingLeaves.end()) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        if (NotEqual(found->second->volume, dbvtProxy.leaf->volume)) {
            btDbvtVolume volume = dbvtProxy.leaf->volume;
            _moving.update(found->second, volume);
        }
        return;
    }
    // The trees take the new box as ever, but without their walk; they ask for one by asking for a cleanup.
    const bool cleanupAsked = m_needcleanup;
    m_needcleanup = false;
    m_deferedcollide = true;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    m_deferedcollide = false;
    const bool leafChanged = m_needcleanup;
    m_needcleanup = cleanupAsked || leafChanged;
    if (!leafChanged || !_moving.m_root)
        return;
    MeetMoving meet(dbvtProxy);
    _moving.collideTV(_moving.m_root, dbvtProxy.leaf->volume, meet);
    if (meet.met.size() == 1) {
        m_paircache->addOverlappingPair(meet.met.front(), &dbvtProxy);
        ++m_newpairs;
    } else if (meet.met.size() > 1) {
        // Pairs made in one walk are kept in the order found, which the solver follows: where several may be new,
        // the trees are walked as ever, so that they come in the same order.
        OfferAll offer(*this);
        m_sets[FIXED_SET].collideTTpersistentStack(m_sets[FIXED_SET].m_root, dbvtProxy.leaf, offer);
        m_sets[DYNAMIC_SET].collideTTpersistentStack(m_sets[DYNAMIC_SET].m_root, dbvtProxy.leaf, offer);
    }
}

} // namespace ostrabay

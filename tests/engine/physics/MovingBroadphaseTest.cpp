#include "engine/physics/MovingBroadphase.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace ostrabay {
namespace {

// The world's rule: no pair of two objects that the world does not move, nor of groups that do not meet.
struct MovingPairs : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) &&
               (MovingBroadphase::Moves(*static_cast<const btCollisionObject*>(a->m_clientObject)) ||
                MovingBroadphase::Moves(*static_cast<const btCollisionObject*>(b->m_clientObject)));
    }
};

// One broad phase with its own pair cache and proxies for a shared set of objects.
struct Phase {
    explicit Phase(std::unique_ptr<btDbvtBroadphase> broadphase) : broadphase(std::move(broadphase)) {
        this->broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }

    // In the cache's order, which is the order in which the solver meets them.
    std::vector<std::pair<const void*, const void*>> Pairs() {
        std::vector<std::pair<const void*, const void*>> pairs;
        btBroadphasePairArray& array = broadphase->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < array.size(); ++i) {
            const void* a = array[i].m_pProxy0->m_clientObject;
            const void* b = array[i].m_pProxy1->m_clientObject;
            pairs.emplace_back(a, b);
        }
        return pairs;
    }

    MovingPairs filter;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::vector<btBroadphaseProxy*> proxies;
};

// A crowd of still and kinematic objects that walk, teleport, come and go among a few falling bodies, stepped in both
// broad phases alike: after every step both hold the same pairs in the same order, those that the trees' own walks
// would have made.
TEST(MovingBroadphaseTest, MakesThePairsThatTheTreesWouldMake) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    auto plain = std::make_unique<btDbvtBroadphase>();
    plain->m_cupdates = 100; // as a crowd's many offered pairs made it: every pair checked at every step
    Phase reference(std::move(plain));
    Phase moving(std::make_unique<MovingBroadphase>());

    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-10, 10), step(-0.3f, 0.3f), chance(0, 1);
    constexpr int Count = 300;
    std::vector<btCollisionObject> objects(Count);
    std::vector<btVector3> centers(Count);
    const btVector3 half(0.4f, 0.9f, 0.4f);
    const auto add = [&](int i) {
        const btVector3 at = centers[i];
        const int group = i % 7 == 0 ? 2 : 1;
        const int mask = i % 11 == 0 ? 1 : 3;
        for (Phase* phase : {&reference, &moving})
            phase->proxies[i] = phase->broadphase->createProxy(at - half, at + half, CAPSULE_SHAPE_PROXYTYPE,
                                                               &objects[i], group, mask, &dispatcher);
    };
    reference.proxies.resize(Count);
    moving.proxies.resize(Count);
    for (int i = 0; i < Count; ++i) {
        // One in ten falls; the rest are kinematic walkers and still posts.
        objects[i].setCollisionFlags(i % 10 == 0  ? 0
                                     : i % 3 == 0 ? btCollisionObject::CF_STATIC_OBJECT
                                                  : btCollisionObject::CF_KINEMATIC_OBJECT);
        centers[i] = btVector3(place(random), 0, place(random));
        add(i);
    }

    size_t seen = 0;
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < Count; ++i) {
            if (objects[i].getCollisionFlags() == btCollisionObject::CF_STATIC_OBJECT && chance(random) > 0.02f)
                continue;
            const float roll = chance(random);
            if (roll < 0.01f) { // gone, and back elsewhere
                for (Phase* phase : {&reference, &moving})
                    phase->broadphase->destroyProxy(phase->proxies[i], &dispatcher);
                centers[i] = btVector3(place(random), 0, place(random));
                add(i);
                continue;
            }
            centers[i] = roll < 0.03f ? btVector3(place(random), 0, place(random))
                                      : centers[i] + btVector3(step(random), 0, step(random));
            for (Phase* phase : {&reference, &moving})
                phase->broadphase->setAabb(phase->proxies[i], centers[i] - half, centers[i] + half, &dispatcher);
        }
        reference.broadphase->calculateOverlappingPairs(&dispatcher);
        moving.broadphase->calculateOverlappingPairs(&dispatcher);
        const auto pairs = reference.Pairs();
        ASSERT_EQ(moving.Pairs(), pairs) << "frame " << frame;
        seen += pairs.size();
    }
    EXPECT_GT(seen, 1000u); // the crowd met the falling bodies often enough to show something
    for (Phase* phase : {&reference, &moving})
        for (btBroadphaseProxy* proxy : phase->proxies)
            phase->broadphase->destroyProxy(proxy, &dispatcher);
}

} // namespace
} // namespace ostrabay

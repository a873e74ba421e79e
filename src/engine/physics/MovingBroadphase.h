// The physics world's broad phase: Bullet's two trees of boxes, which every query walks, with the pairs of an object
// that the world does not move looked for among the moving bodies alone.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <unordered_map>

class btCollisionObject;

namespace ostrabay {

// An object moves when the world's forces move it: a dynamic body. The world pairs nothing else with nothing else, so a
// kinematic body or a collider without one that changes its box (a troop that walks) is tested against the moving
// bodies' boxes only, where the trees would hand it every box it overlaps, each one for the pair filter to turn away.
// Whatever the trees hold stays as it was, so that rays, sweeps and contact tests meet everything in the same order.
// An object's kind is judged when it is added; one that changes kind is added anew.
class MovingBroadphase final : public btDbvtBroadphase {
public:
    static bool Moves(const btCollisionObject& object);

    MovingBroadphase();
    ~MovingBroadphase() override;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

private:
    // The moving bodies' boxes, each as large as its leaf in the trees or larger (a leaf that settles into the fixed
    // tree shrinks to the body's own box), so a walk of it misses no pair; a pair is made only where the leaves meet.
    btDbvt _moving;
    std::unordered_map<const btBroadphaseProxy*, btDbvtNode*> _movingLeaves;
};

} // namespace ostrabay

// Marks a template as poolable; its clones remember the pool that handed them out.
#pragma once

#include "foundation/pools/AutoComponentTemplatePool.h"

#include <memory>

namespace ostrabay {

class Poolable : public Component {
public:
    using TemplatePool = AutoComponentTemplatePool<Poolable>;

    // An instance of the template: from its pool when it is poolable and a pool manager exists, else a plain clone
    // (logged when the template is not poolable). Every instance starts at the first instance's local scale.
    static Node& TryGetPoolable(Node& poolTemplate);

    template <class T>
    static T* TryGetPoolable(Node& poolTemplate) {
        return TryGetPoolable(poolTemplate).GetComponent<T>();
    }

    // Parks a pooled instance, switched off, under the pool manager; destroys anything else.
    static void TryPool(Node& instance);

    // Parks this instance under the pool manager and returns it to its pool.
    virtual void Repool();

    // How many clones the template's pool makes at once.
    int initialPoolCapacity = 1;
    // The pool that handed out this instance; it lives on for instances taken before the pools were dropped.
    std::shared_ptr<TemplatePool> pool;

    // Where a parked instance waits, in the world.
    static inline const Vec3 ParkingPosition{0, -100, 0};

private:
    FIELDS(Poolable, initialPoolCapacity)
};

} // namespace ostrabay

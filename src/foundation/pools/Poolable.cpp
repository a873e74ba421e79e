/*
 * Takes instances from the pool manager or clones them directly, and on return either parks or
 * destroys them, so callers need not know which way a node was made.
 */
#include "foundation/pools/Poolable.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/pools/PoolManager.h"

#include <unordered_map>

namespace ostrabay {

REGISTER_COMPONENT(Poolable);

namespace {

// The local scale of the first instance taken for each template, for the whole run.
struct DefaultScales {
    std::unordered_map<ObjectId, Vec3> byTemplate;
};

} // namespace

Node& Poolable::TryGetPoolable(Node& poolTemplate) {
    Poolable* poolable = poolTemplate.GetComponent<Poolable>();
    if (!poolable)
        Log::Error("Novik not found poolable at {0}", poolTemplate.name());
    Node& instance = poolable && PoolManager::instanceExists() ? PoolManager::Ins()->GetPoolable(*poolable).node()
                                                               : Clone(poolTemplate);
    // An instance may come back from use with another scale. If the first one had scale 2 and was
    // returned at 0.5, the next one taken is set to 2 again.
    auto& scales = Shared<DefaultScales>().byTemplate;
    if (const auto found = scales.find(poolTemplate.objectId()); found != scales.end())
        instance.SetLocalScale(found->second);
    else
        scales.emplace(poolTemplate.objectId(), instance.localScale());
    return instance;
}

void Poolable::TryPool(Node& instance) {
    Poolable* poolable = instance.GetComponent<Poolable>();
    // A plain clone has no pool, so it fails this test and is destroyed, even when it carries the
    // component.
    if (poolable && poolable->pool && PoolManager::instanceExists()) {
        poolable->Repool();
        instance.SetPosition(ParkingPosition);
    } else {
        instance.Destroy();
    }
}

void Poolable::Repool() {
    node().SetParent(&PoolManager::Ins()->node());
    PoolManager::ReturnPoolable(*this);
}

} // namespace ostrabay

/*
 * Hands out instances from one pool per template, keyed by the template's object id, and takes
 * them back through the pool each instance remembers.
 */
#include "foundation/pools/PoolManager.h"

namespace ostrabay {

REGISTER_COMPONENT(PoolManager);

Poolable& PoolManager::GetPoolable(Poolable& poolableTemplate) {
    std::shared_ptr<Poolable::TemplatePool>& pool = m_Pools[poolableTemplate.objectId()];
    if (!pool) {
        // Captured by value, because instances still in use share the pool and can keep it alive
        // after RequestReset clears the map.
        const Ref<Node> parking(&node());
        const auto park = [parking](Ref<Poolable>& clone) { clone->node().SetParent(parking); };
        pool = std::make_shared<Poolable::TemplatePool>(poolableTemplate, park, Poolable::TemplatePool::Action{},
                                                        poolableTemplate.initialPoolCapacity);
    }
    Poolable& instance = *pool->Get();
    instance.pool = pool;
    return instance;
}

void PoolManager::ReturnPoolable(Poolable& poolable) {
    poolable.pool->Return(Ref<Poolable>(&poolable));
}

int PoolManager::RequestReset() {
    m_Pools.clear();
    const std::vector<Node*> parked = node().ChildrenCopy();
    for (Node* child : parked)
        child->Destroy();
    // Counts every child, so an instance handed out but not yet moved elsewhere is included and
    // destroyed too.
    return static_cast<int>(parked.size());
}

void PoolManager::OnStart() {
    RequestReset();
}

} // namespace ostrabay

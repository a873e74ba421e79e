// Keeps one pool for each poolable template and parks the idle instances under its own node.
#pragma once

#include "foundation/pools/Poolable.h"
#include "foundation/pools/Singleton.h"

#include <map>

namespace ostrabay {

class PoolManager : public Singleton<PoolManager> {
public:
    // Creates the template's pool on first use; the instance stays under the manager until the caller moves it.
    Poolable& GetPoolable(Poolable& poolableTemplate);
    static void ReturnPoolable(Poolable& poolable);

    // Drops every pool and destroys every node parked under the manager, at the end of the frame. Returns how many.
    int RequestReset();

protected:
    void OnStart() override;

private:
    std::map<ObjectId, std::shared_ptr<Poolable::TemplatePool>> m_Pools;
};

} // namespace ostrabay

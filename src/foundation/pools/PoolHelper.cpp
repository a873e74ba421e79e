#include "foundation/pools/PoolHelper.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

namespace ostrabay::PoolHelper {

namespace {

struct Settings {
    Ref<AssetLoader> loader;
};

// A template that is taken from its pool carries its pool's component from the start, so that taking it later adds
// nothing to the templates that are kept.
void MakePoolable(Node& poolTemplate) {
    poolTemplate.GetOrAddComponent<Poolable>();
}

Task<> MakePoolableOnceLoaded(Task<Ref<Node>> load) {
    if (Node* loaded = (co_await load).get())
        MakePoolable(*loaded);
}

} // namespace

void UseAssetLoader(AssetLoader* loader) {
    Shared<Settings>().loader = loader;
}

AssetLoader* assetLoader() {
    return Shared<Settings>().loader.get();
}

void Preload(const TemplateKey& key) {
    AssetLoader* loader = assetLoader();
    if (!key || !loader)
        return;
    if (Node* loaded = loader->GetInstantAsset(key))
        MakePoolable(*loaded);
    else
        MakePoolableOnceLoaded(loader->GetAsset(key));
}

} // namespace ostrabay::PoolHelper

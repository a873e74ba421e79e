#include "foundation/pools/PoolHelper.h"

#include "engine/core/Shared.h"

namespace ostrabay::PoolHelper {

namespace {

struct Settings {
    Ref<AssetLoader> loader;
};

} // namespace

void UseAssetLoader(AssetLoader* loader) {
    Shared<Settings>().loader = loader;
}

AssetLoader* assetLoader() {
    return Shared<Settings>().loader.get();
}

void Preload(const TemplateKey& key) {
    AssetLoader* loader = assetLoader();
    if (key && loader && !loader->GetInstantAsset(key))
        loader->GetAsset(key);
}

} // namespace ostrabay::PoolHelper

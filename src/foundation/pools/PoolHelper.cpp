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

} // namespace ostrabay::PoolHelper

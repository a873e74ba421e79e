// The calls through which the game takes instances of templates from their pools and gives them back.
#pragma once

#include "foundation/audio/AssetLoader.h"
#include "foundation/pools/Poolable.h"

namespace ostrabay::PoolHelper {

// The asset loader whose cached templates `GetPoolableObject` takes by key; the service hub sets it.
void UseAssetLoader(AssetLoader* loader);
AssetLoader* assetLoader();

template <class T>
T* GetPoolableObject(Node& poolTemplate) {
    return Poolable::TryGetPoolable(poolTemplate).GetComponent<T>();
}

// Starts loading a template that is not loaded yet, so that it is there when it is taken from its pool by key, and
// makes it poolable once it is there. Effect templates are plain particle content: this is where they become poolable,
// once, rather than at their first play in some later battle.
void Preload(const TemplateKey& key);

// The template must have been loaded before; null when it is not.
template <class T>
T* GetPoolableObject(const TemplateKey& key) {
    AssetLoader* loader = assetLoader();
    Node* poolTemplate = loader ? loader->GetInstantAsset(key) : nullptr;
    return poolTemplate ? GetPoolableObject<T>(*poolTemplate) : nullptr;
}

// An effect instance, with its effect component added when the template has none. The template was made poolable
// when it was preloaded.
template <class TEffect>
TEffect& GetFXFromPool(Node& fxTemplate) {
    return Poolable::TryGetPoolable(fxTemplate).GetOrAddComponent<TEffect>();
}

inline void TryPool(Node& instance) {
    Poolable::TryPool(instance);
}

} // namespace ostrabay::PoolHelper

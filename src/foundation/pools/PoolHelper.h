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

// Starts loading a template that is not loaded yet, so that it is there when it is taken by key.
void Preload(const TemplateKey& key);

// The template must have been loaded before; null when it is not.
template <class T>
T* GetPoolableObject(const TemplateKey& key) {
    AssetLoader* loader = assetLoader();
    Node* poolTemplate = loader ? loader->GetInstantAsset(key) : nullptr;
    return poolTemplate ? GetPoolableObject<T>(*poolTemplate) : nullptr;
}

// An effect instance, with its effect component added when the template has none. Effect templates are plain
// particle content: they are made poolable when first played, so that their instances are reused.
template <class TEffect>
TEffect& GetFXFromPool(Node& fxTemplate) {
    fxTemplate.GetOrAddComponent<Poolable>();
    return Poolable::TryGetPoolable(fxTemplate).GetOrAddComponent<TEffect>();
}

inline void TryPool(Node& instance) {
    Poolable::TryPool(instance);
}

} // namespace ostrabay::PoolHelper

// Loads object templates once and keeps them, built and switched off, until they are released. Pools and scenes
// clone what it holds.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/TemplateKey.h"

#include <map>

namespace ostrabay {

class Node;

class AssetLoader : public Object {
public:
    AssetLoader();
    ~AssetLoader() override;

    // Forgets the cache without releasing anything.
    void Setup();

    // The cached template, or loads it on the next frame; null, logged, when it fails to load. Two requests for one
    // template share its load.
    Task<Ref<Node>> GetAsset(TemplateKey key);
    // Never loads.
    Node* GetInstantAsset(const TemplateKey& key) const;
    void RequestReleaseAsset(const TemplateKey& key);

private:
    Task<Ref<Node>> Load(TemplateKey key);
    Node& holder();

    std::map<TemplateKey, Ref<Node>> loadedAssets;
    std::map<TemplateKey, Task<Ref<Node>>> _loading;
    Ref<Node> _holder;
};

} // namespace ostrabay

#include "foundation/audio/AssetLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace ostrabay {

AssetLoader::AssetLoader() = default;

AssetLoader::~AssetLoader() {
    if (Node* node = _holder)
        node->Destroy();
}

void AssetLoader::Setup() {
    loadedAssets.clear();
}

Task<Ref<Node>> AssetLoader::GetAsset(TemplateKey key) {
    if (Node* cached = GetInstantAsset(key))
        co_return Ref<Node>(cached);
    auto [loading, isNew] = _loading.try_emplace(key);
    if (isNew)
        loading->second = Load(key);
    const Task<Ref<Node>> load = loading->second;
    co_return co_await load;
}

Task<Ref<Node>> AssetLoader::Load(TemplateKey key) {
    co_await NextFrame();
    _loading.erase(key);
    try {
        // Built under a switched-off holder: the tree is complete, but none of its hooks runs.
        Ref<Node> loaded(&Instantiate(key, &holder()));
        loadedAssets[key] = loaded;
        co_return loaded;
    } catch (const ContentError& error) {
        Log::Error("AssetLoader: {0} failed to load: {1}", key.ToText(), error.what());
        // A template that is there and does not build is a broken file, which stops the game; a missing one is not.
        if (TemplateExists(key))
            Application::Stop(error);
        co_return Ref<Node>();
    }
}

Node* AssetLoader::GetInstantAsset(const TemplateKey& key) const {
    const auto found = loadedAssets.find(key);
    return found == loadedAssets.end() ? nullptr : found->second.get();
}

void AssetLoader::RequestReleaseAsset(const TemplateKey& key) {
    const auto found = loadedAssets.find(key);
    if (found == loadedAssets.end())
        return;
    if (Node* node = found->second)
        node->Destroy();
    loadedAssets.erase(found);
    ReleaseTemplate(key);
}

Node& AssetLoader::holder() {
    if (!_holder)
        _holder = &Node::Create("Templates", &Scene::persistent(), false);
    return *_holder;
}

} // namespace ostrabay

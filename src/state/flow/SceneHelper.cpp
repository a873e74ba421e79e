/*
 * Creates, activates and removes scenes, each being a node filled from a template.
 */
#include "state/flow/SceneHelper.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace ostrabay {

Node& SceneHelper::GetActiveScene() {
    return Scene::active();
}

Task<Ref<Node>> SceneHelper::LoadScene(std::string name, std::string templateKey) {
    Node& scene = Scene::Create(std::move(name));
    if (!templateKey.empty())
        Instantiate(TemplateKey(templateKey), &scene);
    Scene::SetActive(scene);
    co_return Ref<Node>(&scene);
}

void SceneHelper::SetActiveScene(Node& scene) {
    Scene::SetActive(scene);
}

Task<> SceneHelper::UnloadScene(Ref<Node> scene) {
    // Nothing to unload on a first load, and the persistent scene must survive.
    if (!scene || scene.get() == &Scene::persistent())
        co_return;
    scene->Destroy();
    // Destruction is not immediate; the reference turns null once the node is really gone.
    co_await WaitUntil([scene] { return !scene; });
}

} // namespace ostrabay

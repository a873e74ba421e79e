/*
 * Drives the components through a frame and carries out the destruction queued meanwhile.
 * RunUpdates comes before RunLateUpdates, and both first start the newly scheduled components.
 * FinishDestruction then empties the queues of doomed components, doomed nodes and retired
 * objects. Destroying a node from a hook just adds to a queue, so the tree is not deleted under
 * the running code. The queues hold Refs, since a target may be gone when its turn comes.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Application.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace ostrabay {

namespace {

// The item must be in the list, as the search result is used unchecked. It leaves the list before
// it dies, so its destructor no longer finds it there.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*place);
    owners.erase(place);
    return extracted;
}

} // namespace

Scene::Scene() {
    // Stays at index 0, where `persistent()` and DestroyAll expect it.
    _scenes.emplace_back(new Node("Persistent"));
}

Scene::~Scene() = default;

Scene& Scene::Get() {
    return Shared<Scene>();
}

Node& Scene::Create(std::string name, bool active) {
    Node& scene = *Get()._scenes.emplace_back(new Node(std::move(name)));
    scene.SetActive(active);
    return scene;
}

Node& Scene::persistent() {
    return *Get()._scenes.front();
}

Node& Scene::active() {
    return Get()._active ? *Get()._active : persistent();
}

void Scene::SetActive(Node& scene) {
    Get()._active = &scene;
}

std::vector<Node*> Scene::all() {
    std::vector<Node*> scenes;
    for (const auto& scene : Get()._scenes)
        scenes.push_back(scene.get());
    return scenes;
}

void Scene::Retire(std::shared_ptr<void> object) {
    Get()._retired.push_back(std::move(object));
}

// `_isScheduled` keeps a component from entering `_updating` twice. `_starting` may hold
// duplicates; the exchange of `_isStarted` in RunStarts absorbs them.
void Scene::Schedule(Component& component) {
    if (!component._isStarted)
        _starting.push_back(&component);
    if ((component._wantsUpdate || component._wantsLateUpdate) && !std::exchange(component._isScheduled, true))
        _updating.push_back(&component);
}

void Scene::DestroyLater(Node& node) {
    _doomedNodes.push_back(&node);
}

void Scene::DestroyLater(Component& component) {
    _doomedComponents.push_back(&component);
}

// A hook that stops the game (Application::Stop) is the last of its frame: what runs after it may rely on what broke.
void Scene::RunStarts() {
    // The size is read anew each round, so what an OnStart schedules is started in the same pass.
    for (size_t i = 0; i < _starting.size() && !Application::isStopping(); ++i) {
        Component* component = _starting[i];
        // The exchange stands last in the test: a component that is off at its turn is not marked
        // as started, and Schedule can queue it again.
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true))
            Guarded(typeid(*component), "OnStart", [&] { component->OnStart(); });
    }
    _starting.clear();
}

void Scene::RunUpdates() {
    RunStarts();
    // Components leave the list here and not when they stop, so no loop over it loses its place.
    // Clearing `_isScheduled` lets Schedule add them again.
    std::erase_if(_updating, [](Component* component) {
        if (component)
            component->_isScheduled = component->_isRunning && (component->_wantsUpdate || component->_wantsLateUpdate);
        return !component || !component->_isScheduled;
    });
    // The count is fixed beforehand: a component added by an OnUpdate has not had its OnStart yet,
    // which RunLateUpdates sees to.
    for (size_t i = 0, count = _updating.size(); i < count && !Application::isStopping(); ++i)
        if (Component* component = _updating[i]; component->_isRunning && component->_wantsUpdate)
            Guarded(typeid(*component), "OnUpdate", [&] { component->OnUpdate(); });
}

void Scene::RunLateUpdates() {
    RunStarts();
    // A component that was off during RunStarts may be switched on by a late hook; testing
    // `_isStarted` keeps its OnLateUpdate from preceding its OnStart. Entries are not tested for
    // null, which relies on RunUpdates having dropped the dead ones.
    for (size_t i = 0, count = _updating.size(); i < count && !Application::isStopping(); ++i)
        if (Component* component = _updating[i];
            component->_isRunning && component->_isStarted && component->_wantsLateUpdate)
            Guarded(typeid(*component), "OnLateUpdate", [&] { component->OnLateUpdate(); });
}

template <class Hook>
void Scene::RunOnAll(const char* name, Hook hook) {
    for (Node* scene : all())
        for (Component* component : scene->GetComponentsInChildren<Component>())
            if (component->_isRunning)
                Guarded(typeid(*component), name, [&] { hook(*component); });
}

void Scene::RunApplicationFocus(bool hasFocus) {
    RunOnAll("OnApplicationFocus", [=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::RunApplicationPause(bool isPaused) {
    RunOnAll("OnApplicationPause", [=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::RunApplicationQuit() {
    RunOnAll("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void Scene::FinishPendingDestruction() {
    Get().FinishDestruction();
}

void Scene::FinishDestruction() {
    // Hooks and destructors may doom or retire more, hence the outer loop. Each list is swapped
    // out before it is walked, so that additions land in a fresh one.
    while (!_doomedNodes.empty() || !_doomedComponents.empty() || !_retired.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component)
                DestroyNow(*component);
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {}))
            if (node)
                DestroyNow(*node);
        std::exchange(_retired, {});
    }
}

void Scene::DestroyAll() {
    // What the hooks of one scene leave in another is destroyed too.
    do {
        // With three scenes, i takes the values 2 and 1: the last loaded goes first and the
        // persistent one stays.
        for (size_t i = _scenes.size(); i-- > 1;)
            _scenes[i]->Destroy();
        persistent().DestroyChildren();
        for (const auto& component : persistent().components())
            component->DestroyComponent();
        FinishDestruction();
    } while (_scenes.size() > 1 || persistent().childCount() > 0);
}

void Scene::DestroyNow(Node& node) {
    if (&node == &persistent())
        return;
    node.SetActive(false);
    // A hook may move a node out of the doomed subtree, so membership is tested again at each
    // turn; what has left is spared.
    for (Component* component : node.GetComponentsInChildren<Component>(true))
        if (component->node().IsChildOf(node))
            component->Finish();

    // Read beforehand, as the node is gone after the reset. The parent's hooks then see a child
    // list without it.
    Node* const parent = node.parent();
    (parent ? node.Detach() : Extract(_scenes, node)).reset();
    if (parent)
        parent->NotifyChildrenChanged();
}

void Scene::DestroyNow(Component& component) {
    component.Finish();
    component.Expire();
    Extract(component.node()._components, component);
}

} // namespace ostrabay

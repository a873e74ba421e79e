// The loaded scenes: it owns every node, runs the components' frame hooks and carries out destruction.
#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class Component;
class Node;

// A scene is a node without a parent. Scenes are additive: destroying that node unloads one.
class Scene {
public:
    static Node& Create(std::string name, bool active = true);

    // The scene that is never unloaded.
    static Node& persistent();
    // Where nodes without a given parent go; the persistent scene when no other is set.
    static Node& active();
    static void SetActive(Node& scene);
    // The persistent scene first, then the others as they were loaded.
    static std::vector<Node*> all();

    // Keeps a plain object alive until the end of the frame, for one that is replaced while its code may be running.
    static void Retire(std::shared_ptr<void> object);
    // Carries out at once the destruction that the end of the frame would: for a tool that builds and drops many
    // scenes without running frames. Never from a component's hook.
    static void FinishPendingDestruction();

    Scene();
    ~Scene();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static Scene& Get();

    void Schedule(Component& component);
    void DestroyLater(Node& node);
    void DestroyLater(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunApplicationFocus(bool hasFocus);
    void RunApplicationPause(bool isPaused);
    void RunApplicationQuit();
    void FinishDestruction();
    void DestroyAll();

    template <class Hook>
    void RunOnAll(const char* name, Hook hook);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);

    std::vector<std::unique_ptr<Node>> _scenes;
    Ref<Node> _active;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::shared_ptr<void>> _retired;
};

} // namespace ostrabay

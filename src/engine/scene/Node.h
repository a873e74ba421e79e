// An object of the scene tree: a name, a transform, children and components.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrabay {

class Node final : public Object {
public:
    // Without a parent the node goes into the active scene.
    static Node& Create(std::string name, Node* parent = nullptr, bool active = true);

    Node(const Node&) = delete;
    ~Node() override;

    // Takes effect at the end of the frame, for the children too.
    void Destroy();
    void DestroyChildren();
    bool isBeingDestroyed() const;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the scene down, with slashes between them.
    std::string path() const;

    // From 0 to 31.
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (std::exchange(_layer, layer) != layer)
            ++s_changeCount;
    }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs the hooks of the whole subtree before it returns.
    void SetActive(bool active);

    // The tree. A scene is itself a node, and the only kind without a parent.

    Node* parent() const { return _parent; }
    // Null moves it to the top of the active scene. It becomes the last child, and keeps its local transform...
    void SetParent(Node* parent);
    // ...or its place in the world.
    void SetParentKeepingWorld(Node* parent);
    // True for the node itself.
    bool IsChildOf(const Node& ancestor) const;

    // The live list: walk `ChildrenCopy` where the loop may add or move children.
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    std::vector<Node*> ChildrenCopy() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    Node& child(int index) const { return *_children.at(index); }
    // A direct child by name, or "a/b/c" further down; null when there is none.
    Node* Find(std::string_view path) const;
    // The first of that name at any depth.
    Node* FindDescendant(std::string_view name) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Visits the node and everything under it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        visit(*this);
        for (const auto& each : _children)
            each->ForEachInTree(visit);
    }

    // Components. T may be any class or interface that a component derives from.

    // On an active node, `OnCreate` and `OnEnable` run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AttachComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found, false, false);
        return found;
    }

    // These three start with the node itself.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* component = GetComponent<T>();
        for (size_t i = 0; !component && i < _children.size(); ++i)
            if (includeInactive || _children[i]->_activeSelf)
                component = _children[i]->GetComponentInChildren<T>(includeInactive);
        return component;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, true, includeInactive);
        return found;
    }

    // The transform, relative to the parent.

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    // The transform in the world.

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    // Exact unless a rotated node lies under an unevenly scaled one.
    Vec3 worldScale() const { return world().scale; }
    const Mat4& worldMatrix() const { return world().matrix; }
    Vec3 right() const { return rotation() * Math::Right; }
    Vec3 up() const { return rotation() * Math::Up; }
    Vec3 forward() const { return rotation() * Math::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    // A zero direction leaves the rotation as it is.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - position()); }

    Vec3 TransformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    // An axis that is scaled to zero gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

    // Differs from its last reading whenever the world transform may have changed.
    uint32_t transformVersion() const { return world().version; }
    // Grows with every change of any node's transform, parent or layer: while it stands still, no node has moved.
    static uint64_t changeCount() { return s_changeCount; }

private:
    friend class Scene;

    struct WorldTransform {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        uint32_t version = 0;
    };

    explicit Node(std::string name) : _name(std::move(name)) {}

    const WorldTransform& world() const {
        if (_isWorldStale)
            RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkWorldStale();

    template <class T>
    void Collect(std::vector<T*>& found, bool descend, bool includeInactive) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (size_t i = 0; descend && i < _children.size(); ++i)
            if (includeInactive || _children[i]->_activeSelf)
                _children[i]->Collect(found, true, includeInactive);
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node* parent, bool keepWorld);
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);
    void NotifyChildrenChanged();

    static inline uint64_t s_changeCount = 0;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isDoomed = false;

    Vec3 _localPosition{0};
    Quat _localRotation;
    Vec3 _localScale{1};
    // A stale node's descendants are all stale too.
    mutable bool _isWorldStale = true;
    mutable WorldTransform _world;
};

} // namespace ostrabay

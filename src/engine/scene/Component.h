// A piece of behaviour or data attached to a node.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace ostrabay {

class Node;

// Described fields are what templates set and what `Clone` copies; everything else starts from its default.
// An exception that leaves a hook is logged and ends that call only.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet usable in a constructor.
    Node& node() const { return *_node; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return _isRunning; }

    // Removes this component from its node at the end of the frame.
    void DestroyComponent();

    bool CanRunRoutines() const override;

    // Lets a component take a template attribute that is no field (a shorthand), or take over `position`, `rotation`
    // or `scale`. Returns whether it did; throws for a bad value.
    virtual bool SetAttribute(std::string_view /*name*/, std::string_view /*value*/) { return false; }

    // Once, when a template or `Clone` has set every field of the whole tree, active or not, and before any hook.
    // Throwing rejects the template, with its file and line.
    virtual void OnBuilt() {}

protected:
    // Once, when the node is first active, enabled or not; children before their parents.
    virtual void OnCreate() {}
    // Inside the call that activates the node or enables the component; parents before their children.
    virtual void OnEnable() {}
    // Once, later than the first `OnEnable` and before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // At the end of the frame, after `OnDisable`, if `OnCreate` has run.
    virtual void OnDestroy() {}

    // The node, or one of its ancestors, has another parent. Both run whether the node is active or not.
    virtual void OnParentChanged() {}
    // A child was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    using Object::Expire;

    // Override these freely. The defaults take the component off the frame's lists, which is why they are private.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    void Create();
    // Runs `OnEnable` or `OnDisable` if that is due.
    void SyncRunning();
    void Finish();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isFinished = false;
    bool _isScheduled = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;

    FIELDS(Component, _enabled)
};

} // namespace ostrabay

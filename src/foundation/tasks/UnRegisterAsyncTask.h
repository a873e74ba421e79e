// Ties the waiting on a task to a scene object: the wait ends as cancelled when the object is switched off
// (`UnRegister`) or destroyed (`UnRegisterDestroy`), so no continuation runs against a hidden or dead screen.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node.h"

#include <vector>

namespace ostrabay {

// The guard that a node gets on the first `UnRegister`: it cancels what it handed out when the node is switched off.
class UnRegisterAsyncTask : public Component {
public:
    CancelSource CreateCts();

protected:
    void OnDisable() override { CancelAll(); }
    void CancelAll();

private:
    // The last handed out on top.
    std::vector<CancelSource> _cts;
};

// The same guard, for the node's destruction.
class UnRegisterDestroyAsyncTask : public UnRegisterAsyncTask {
protected:
    void OnDisable() override {}
    void OnDestroy() override { CancelAll(); }
};

namespace UnRegisterAsyncTaskExtention {

template <class T>
T& GetOrCreateComponent(Node& node) {
    // Of this very type: the destroy guard derives from the disable guard, and each is kept once.
    for (const std::unique_ptr<Component>& component : node.components())
        if (Component* each = component.get(); each && typeid(*each) == typeid(T))
            return static_cast<T&>(*each);
    return node.AddComponent<T>();
}

// A wait for the task that is cancelled when the behaviour's node is switched off. The task's own work goes on.
template <class T>
Task<T> UnRegister(const Task<T>& task, Component* behaviour) {
    if (!behaviour)
        return task;
    return task.WithCancel(GetOrCreateComponent<UnRegisterAsyncTask>(behaviour->node()).CreateCts().token());
}

} // namespace UnRegisterAsyncTaskExtention

namespace UnRegisterDestroyAsyncTaskExtention {

// The same, when the behaviour's node is destroyed.
template <class T>
Task<T> UnRegisterDestroy(const Task<T>& task, Component* behaviour) {
    if (!behaviour)
        return task;
    using UnRegisterAsyncTaskExtention::GetOrCreateComponent;
    return task.WithCancel(GetOrCreateComponent<UnRegisterDestroyAsyncTask>(behaviour->node()).CreateCts().token());
}

} // namespace UnRegisterDestroyAsyncTaskExtention

} // namespace ostrabay

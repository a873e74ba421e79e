/*
 * Moves a component through its life: Create, then SyncRunning as often as its state changes, then
 * Finish. Flags are set before the hooks run, so a hook that calls back in finds the step done.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace ostrabay {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncRunning();
}

void Component::DestroyComponent() {
    Scene::Get().DestroyLater(*this);
}

bool Component::CanRunRoutines() const {
    return _node->activeInHierarchy();
}

void Component::Create() {
    // The exchange comes last, so an inactive node leaves the component uncreated for a later
    // call.
    if (_node->activeInHierarchy() && !_isFinished && !std::exchange(_isCreated, true))
        Guarded(typeid(*this), "OnCreate", [this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = _isCreated && _enabled && !_isFinished && _node->activeInHierarchy();
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        Scene::Get().Schedule(*this);
        Guarded(typeid(*this), "OnEnable", [this] { OnEnable(); });
    } else {
        Guarded(typeid(*this), "OnDisable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(_isFinished, true))
        return;
    // With _isFinished set this can only stop the component, so OnDisable comes before OnDestroy.
    SyncRunning();
    if (_isCreated)
        Guarded(typeid(*this), "OnDestroy", [this] { OnDestroy(); });
}

} // namespace ostrabay

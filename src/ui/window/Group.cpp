/*
 * Builds a list of windows from templates and relays show and hide requests to them. `Setup`
 * stores the parallel lists, `Activate` turns them into instances in `_windows`, and `Deactivate`
 * drops the instances but keeps the lists, so the group can be activated again. Requests are
 * refused with a log until `_state` is Active, which `Activate` sets only at its end, so a
 * half-built group shows nothing.
 */
#include "ui/window/Group.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/window/Window.h"

#include <algorithm>

namespace ostrabay {

void Group::Setup(GroupID groupID, std::vector<WindowID> windowIDs, std::vector<TemplateKey> templates) {
    _groupID = groupID;
    _windowIDs = std::move(windowIDs);
    _templates = std::move(templates);
    _state = State::Inactive;
}

Task<> Group::Activate() {
    _windows.clear();
    _lastTimeYield = Time::realtime();
    for (size_t index = 0; index < _windowIDs.size(); ++index) {
        if (_templates[index]) {
            try {
                BuildAt(index);
            } catch (const ContentError& error) {
                // A window that cannot be built leaves nothing to wait for: the game says what broke instead.
                Log::Error("Windows setup fail. {0}: {1}", _templates[index].key, error.what());
                Application::Stop(error);
                co_return;
            }
        }
        // Compares real time with the last yield: from 10.00, a window done at 10.02 lets the loop
        // go on, while one done at 10.04 passes 10.03 and waits a frame. The last window needs no
        // wait, as nothing follows it.
        if (index + 1 < _windowIDs.size() && Time::realtime() > _lastTimeYield + SmoothPeriod) {
            co_await NextFrame();
            _lastTimeYield = Time::realtime();
        }
    }
    _state = State::Active;
}

// Shared by `Activate` and `Build`. Only `Activate` catches a ContentError thrown from here;
// `Build` lets it pass to its own caller.
Window* Group::BuildAt(size_t index) {
    const WindowID id = _windowIDs[index];
    Node& instance = Instantiate(_templates[index], &node(), StartAs::Inactive);
    Window* window = instance.GetComponent<Window>();
    if (!window) {
        Log::Error("Windows setup fail. {0} dont have Window component!", _templates[index].key);
        return nullptr;
    }
    // Runs before the window enters `_windows`, so a lookup made from its `OnSetup` does not find
    // it yet.
    window->Setup(*this, id);
    _windows[id] = window;
    return window;
}

Window* Group::Build(WindowID windowID, const TemplateKey& key) {
    const auto listed = std::find(_windowIDs.begin(), _windowIDs.end(), windowID);
    // An empty key is refused as well, so it cannot overwrite the stored template.
    if (_state != State::Active || listed == _windowIDs.end() || _windows.contains(windowID) || !key)
        return nullptr;
    const auto index = static_cast<size_t>(listed - _windowIDs.begin());
    _templates[index] = key;
    Window* window = BuildAt(index);
    if (!window)
        return nullptr;
    // Drawn above the windows listed before it and below those listed after.
    int before = 0;
    // The list index itself would not do, since listed windows may be unbuilt: with A, B, C, D
    // listed and A, D built, C has index 2 but `before` is 1, which puts it between A and D.
    for (size_t earlier = 0; earlier < index; ++earlier)
        before += _windows.contains(_windowIDs[earlier]) ? 1 : 0;
    window->node().SetSiblingIndex(before);
    return window;
}

void Group::Deactivate() {
    node().DestroyChildren();
    _windows.clear();
    _state = State::Inactive;
}

bool Group::Lists(WindowID windowID) const {
    return std::find(_windowIDs.begin(), _windowIDs.end(), windowID) != _windowIDs.end();
}

Window* Group::GetWindow(WindowID windowID) const {
    const auto found = _windows.find(windowID);
    return found == _windows.end() ? nullptr : found->second.get();
}

Window* Group::RequireWindow(WindowID windowID) const {
    Window* window = GetWindow(windowID);
    if (!window)
        Log::Warning("Window {0} of group {1} is listed but not built", windowID, _groupID);
    return window;
}

void Group::ShowWindow(WindowID windowID, std::any showParam, Callback<> onClose) {
    if (_state != State::Active) {
        Log::Error("Show window {0} fail because it's group inactive", windowID);
        return;
    }
    Window* window = RequireWindow(windowID);
    if (!window)
        return;
    // `Window::Show` would ignore an open window silently; checking here is what gets the mistake
    // logged.
    if (window->IsOpen())
        Log::Error("Show window {0} fail because it already open!", windowID);
    else
        window->Show(this, std::move(showParam), std::move(onClose));
}

void Group::HideWindow(WindowID windowID) {
    if (_state != State::Active) {
        Log::Error("Hide window {0} fail because it's group inactive", windowID);
        return;
    }
    Window* window = RequireWindow(windowID);
    if (!window)
        return;
    if (window->IsOpen())
        window->Hide(this);
    else
        Log::Error("Hide window {0} fail because it already hide!", windowID);
}

void Group::HideAllWindows() {
    // Walks a copy, because a close callback run by `Hide` may build windows or deactivate the
    // group, changing `_windows` during the loop.
    for (const auto& [id, window] : std::map(_windows))
        if (window && window->IsOpen())
            window->Hide(this);
}

REGISTER_COMPONENT(Group);

} // namespace ostrabay

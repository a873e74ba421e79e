// One group of windows: it builds all of them when activated, spread over frames, and destroys them when deactivated.
#pragma once

#include "data/ids/WindowID.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateKey.h"
#include "ui/window/GroupID.h"

#include <any>
#include <map>
#include <vector>

namespace ostrabay {

class Window;

class Group : public Component {
public:
    enum class State { Inactive, Active };

    // Seconds of real time that one frame may spend building windows before it waits for the next.
    static constexpr double SmoothPeriod = 0.03;

    // `templates` runs parallel to `windowIDs`; an empty key stands for a window that is not built.
    void Setup(GroupID groupID, std::vector<WindowID> windowIDs, std::vector<TemplateKey> templates);

    // Builds every window, hidden; the group stays inactive until the last one is built.
    Task<> Activate();
    // Destroys every window without hiding it: no close callback runs.
    void Deactivate();
    // Builds, hidden and in its listed place among its siblings, a window that the group lists and has not built
    // (one whose template was held back at set-up); later activations build it with the rest. Null when the group is
    // inactive, does not list it, or has built it already.
    Window* Build(WindowID windowID, const TemplateKey& key);

    void ShowWindow(WindowID windowID, std::any showParam, Callback<> onClose);
    void HideWindow(WindowID windowID);
    void HideAllWindows();

    Window* GetWindow(WindowID windowID) const;
    template <class TWindow>
    TWindow* GetWindow(WindowID windowID) const {
        return dynamic_cast<TWindow*>(GetWindow(windowID));
    }

    GroupID id() const { return _groupID; }
    State state() const { return _state; }
    const std::vector<WindowID>& windowIDs() const { return _windowIDs; }
    bool Lists(WindowID windowID) const;

private:
    // Builds the window listed at `index` from its template, hidden; a template that does not build stops the game.
    Window* BuildAt(size_t index);
    // Looks the window up for a request; logs when the group lists it but has none.
    Window* RequireWindow(WindowID windowID) const;

    GroupID _groupID = GroupID::Home;
    std::vector<WindowID> _windowIDs;
    std::vector<TemplateKey> _templates;
    std::map<WindowID, Ref<Window>> _windows;
    State _state = State::Inactive;
    double _lastTimeYield = 0;

    FIELDS(Group)
};

} // namespace ostrabay

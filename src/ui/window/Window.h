// The base of every window: its show state, its optional close button and panes, and the close callback.
//
// Windows are shown and hidden only by the window manager. `OnCreate` is the first-activation hook (it runs when the
// window is first shown), `OnEnable` and `OnDisable` run at each show and hide.
#pragma once

#include "data/ids/WindowID.h"
#include "engine/core/Cancel.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "ui/window/Pane.h"

#include <any>
#include <typeinfo>
#include <vector>

namespace ostrabay {

class Group;

class Window : public Component {
public:
    enum class State { Hide, Show };

    // The longest delayed refresh, in seconds of game time: one day.
    static constexpr float LongestRefreshDelay = 86400;

    // Once, right after the group has built the window: it starts hidden.
    void Setup(Group& owner, WindowID windowID);
    // Only from the group that built the window, and only in the right state. A callback given replaces the stored
    // one; none keeps it. The stored callback runs at every later hide.
    void Show(Group* verify, std::any showParam, Callback<> onClose);
    void Hide(Group* verify);

    // Shows the pane at that index and hides the others; an index outside the list hides them all.
    void ShowPane(int paneIndex);
    void HideAllPanes();

    // Calls `DelayRefreshComplete` after that many seconds of game time, unless another call or a hide comes first.
    // Nothing for 0 or less, or more than a day.
    Task<> DelayRefresh(float timeDelay);

    bool IsOpen() const { return _state == State::Show; }
    WindowID windowID() const { return _windowID; }
    Group* owner() const;
    Button* closeButton() const { return buttonClose.get(); }

    // Asks the window manager to hide this window, with the click sound.
    virtual void OnClickButtonClose();

    // Whether the window takes that parameter, which it may turn into its own type; `paramType` is that type. A
    // window takes anything unless it says what it takes (WindowOf.h).
    virtual bool Adopt(std::any& showParam) const;
    virtual const std::type_info& paramType() const;
    // Whether the window's class is meant for that id.
    virtual bool IsFor(WindowID windowID) const;

protected:
    virtual void OnSetup() {}
    // The parameter is empty when the window is shown again after a screen above it closed.
    virtual void OnShow(const std::any& showParam);
    virtual void OnHide() {}
    // The popup sound, except for the toast and debug windows.
    virtual void PlaySound();
    virtual void DelayRefreshComplete() {}

    void OnDisable() override;

private:
    bool _isDebugWindow = false;
    std::vector<Ref<Pane>> panes;
    OptionalRef<Button> buttonClose;

    WindowID _windowID = WindowID::Home;
    Ref<Group> _owner;
    State _state = State::Hide;
    Callback<> _onClose;
    CancelSource _delayRefresh;

    FIELDS(Window, _isDebugWindow, panes, buttonClose)
};

} // namespace ostrabay

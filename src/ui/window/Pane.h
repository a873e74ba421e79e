// A sub-view of a window that the window switches between; at most one is meant to show at a time.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Window;

class Pane : public Component {
public:
    enum class State { Hide, Show };

    void Setup(Window& owner);
    void Show();
    void Hide();

    bool IsOpen() const { return _state == State::Show; }
    Window* owner() const { return _owner.get(); }

protected:
    virtual void OnSetup() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    State _state = State::Hide;
    Ref<Window> _owner;

    FIELDS(Pane)
};

} // namespace ostrabay

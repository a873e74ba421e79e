// Raw input: what the host or the driver has queued, handed out one frame at a time. Use Shared<Input>().
#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

// Escape is also a phone's back key. The host turns the usual shortcuts into Copy, Cut, Paste and SelectAll.
enum class KeyCode {
    None,
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Copy,
    Cut,
    Paste,
    SelectAll,
    F4,
    F5,
    F1,
    A,
    S,
    D
};

// By its name above, in any case.
std::optional<KeyCode> FindKeyCode(std::string_view name);

struct InputEvent {
    // PointerMove also reports a mouse that is not pressed. PointerCancel ends a press without a click.
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };
    static constexpr int Mouse = -1;

    Type type = Type::PointerMove;
    int pointer = Mouse; // fingers count from 0
    Vec2 position{0, 0}; // screen pixels from the bottom left; for pointer and wheel events
    float wheel = 0;     // notches; positive is away from the player
    KeyCode key = KeyCode::None;
    bool isRepeat = false; // a KeyDown that comes of holding the key
    std::string text = {}; // UTF-8
};

// A finger on the screen, or the mouse while its button is held.
struct Touch {
    int pointer = InputEvent::Mouse;
    Vec2 position{0, 0};
};

class Input : public System {
public:
    Input() : System(Phase::Events) {}

    // The event belongs to the next frame.
    void Queue(InputEvent event) { _queued.push_back(std::move(event)); }
    // Cancels every press and releases every key, as when the window loses the focus.
    void QueueReleaseAll();

    // This frame's events, oldest first.
    std::span<const InputEvent> events() const { return _events; }
    // In the order in which they came down.
    std::span<const Touch> touches() const { return _touches; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    // Where any pointer was last seen.
    Vec2 pointerPosition() const { return _pointerPosition; }
    float wheelDelta() const;

    bool IsKeyHeld(KeyCode key) const;
    // These hold for one frame. Repeats do not count.
    bool WasKeyPressed(KeyCode key) const;
    bool WasKeyReleased(KeyCode key) const;
    bool WasPointerPressed() const;
    bool WasPointerReleased() const;

    // Set while a text field is being edited, so that the host turns on its keyboard or input method.
    bool wantsText = false;

    void Tick() override;

private:
    void Apply(const InputEvent& event);

    std::vector<InputEvent> _queued;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    std::vector<KeyCode> _heldKeys;
    Vec2 _pointerPosition{0, 0};
    bool _releasesAll = false;
};

} // namespace ostrabay

/*
 * Turns queued events into a consistent picture of one frame. Events gather in a queue until Tick,
 * which discards the previous frame's list and passes each queued event through Apply. That
 * updates the touches, held keys and pointer position and keeps only the events that fit them. The
 * queries read either the held state, which lasts across frames, or the frame's list, which lasts
 * until the next Tick.
 */
#include "engine/host/Input.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ostrabay {
namespace {

using Type = InputEvent::Type;

constexpr std::pair<std::string_view, KeyCode> KeyNames[] = {
    {"escape", KeyCode::Escape},
    {"enter", KeyCode::Enter},
    {"backspace", KeyCode::Backspace},
    {"delete", KeyCode::Delete},
    {"tab", KeyCode::Tab},
    {"space", KeyCode::Space},
    {"left", KeyCode::Left},
    {"right", KeyCode::Right},
    {"up", KeyCode::Up},
    {"down", KeyCode::Down},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"copy", KeyCode::Copy},
    {"cut", KeyCode::Cut},
    {"paste", KeyCode::Paste},
    {"selectall", KeyCode::SelectAll},
    {"f4", KeyCode::F4},
    {"f5", KeyCode::F5},
    {"f1", KeyCode::F1},
    {"a", KeyCode::A},
    {"s", KeyCode::S},
    {"d", KeyCode::D},
};

// Pointer events leave their key at None, so the default matches them. The pointer number is not
// compared: any finger or the mouse will do.
bool Holds(std::span<const InputEvent> events, Type type, KeyCode key = KeyCode::None) {
    return std::ranges::any_of(
        events, [&](const InputEvent& event) { return event.type == type && event.key == key && !event.isRepeat; });
}

} // namespace

std::optional<KeyCode> FindKeyCode(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [keyName, key] : KeyNames) {
        // Only the given name is lowered, so the table must stay in lower case: "F4" finds "f4".
        // Taking the letter as unsigned char keeps bytes above 127 within what tolower accepts.
        if (std::ranges::equal(name, keyName, {}, lower))
            return key;
    }
    return std::nullopt;
}

void Input::QueueReleaseAll() {
    // Only noted here; Tick does the releasing, so that the releases appear among a frame's
    // events.
    _releasesAll = true;
}

float Input::wheelDelta() const {
    float notches = 0;
    for (const InputEvent& event : _events)
        notches += event.wheel;
    return notches;
}

bool Input::IsKeyHeld(KeyCode key) const {
    return std::ranges::find(_heldKeys, key) != _heldKeys.end();
}

bool Input::WasKeyPressed(KeyCode key) const {
    return Holds(_events, Type::KeyDown, key);
}

bool Input::WasKeyReleased(KeyCode key) const {
    return Holds(_events, Type::KeyUp, key);
}

bool Input::WasPointerPressed() const {
    return Holds(_events, Type::PointerDown);
}

bool Input::WasPointerReleased() const {
    return Holds(_events, Type::PointerUp);
}

void Input::Tick() {
    _events.clear();
    // A press and its release queued for the same frame both stay in the list, so WasKeyPressed
    // can be true while IsKeyHeld is already false.
    for (const InputEvent& event : std::exchange(_queued, {}))
        Apply(event);

    // Comes after the queue, so that a press still waiting there is released as well.
    if (std::exchange(_releasesAll, false)) {
        // Walks a copy, because Apply erases from _touches; the same goes for the held keys below.
        for (const Touch& touch : std::vector(_touches))
            Apply({.type = Type::PointerCancel, .pointer = touch.pointer, .position = touch.position});
        for (const KeyCode key : std::vector(_heldKeys))
            Apply({.type = Type::KeyUp, .key = key});
    }
}

// Drops what would leave presses and releases unpaired, such as the release of a press that began in another window.
void Input::Apply(const InputEvent& event) {
    const auto touch = std::ranges::find(_touches, event.pointer, &Touch::pointer);
    const bool isDown = touch != _touches.end();
    switch (event.type) {
    case Type::PointerDown:
        if (isDown)
            return;
        _touches.push_back({event.pointer, event.position});
        _pointerPosition = event.position;
        break;
    case Type::PointerMove:
        // A mouse with no button down has no touch to move, but its position is still recorded.
        if (isDown)
            touch->position = event.position;
        _pointerPosition = event.position;
        break;
    case Type::PointerUp:
    case Type::PointerCancel:
        if (!isDown)
            return;
        _touches.erase(touch);
        _pointerPosition = event.position;
        break;
    case Type::KeyDown:
        // A repeat does not add the key a second time, yet its event is kept and marked as a
        // repeat.
        if (!IsKeyHeld(event.key))
            _heldKeys.push_back(event.key);
        break;
    case Type::KeyUp:
        // After QueueReleaseAll has released a key, its real release finds nothing held and is
        // dropped here.
        if (std::erase(_heldKeys, event.key) == 0)
            return;
        break;
    case Type::Wheel:
    case Type::Text: break;
    }
    _events.push_back(event);
}

} // namespace ostrabay

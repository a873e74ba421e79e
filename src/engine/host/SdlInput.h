// Turns SDL's mouse, finger and keyboard events into the engine's.
#pragma once

#include "engine/host/Input.h"

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace ostrabay {

class GlWindow;

class SdlInput {
public:
    explicit SdlInput(const GlWindow& window) : _window(window) {}

    // Nothing for an event that is not the game's input.
    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    InputEvent Mouse(InputEvent::Type type, int x, int y);
    InputEvent Finger(InputEvent::Type type, const SDL_TouchFingerEvent& finger);
    std::optional<InputEvent> Key(const SDL_KeyboardEvent& key);
    Vec2 ScreenPoint(Vec2 shareOfWindow) const;

    const GlWindow& _window;
    Vec2 _mousePosition{0, 0};
    std::vector<std::optional<std::int64_t>> _fingers; // SDL's ids, by our pointer number
    std::map<int, KeyCode> _heldKeys;                  // by scan code, since Ctrl may be let go before its letter
};

} // namespace ostrabay

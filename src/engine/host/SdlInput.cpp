/*
 * Translates SDL events one at a time into the engine's own, or into nothing when there is no
 * counterpart. Mouse and finger positions become shares of the window, then pixels, which Screen
 * turns into points counted from the bottom left. What is remembered between calls pairs events
 * up: which finger has which pointer number, which code each physical key went down as, and where
 * the mouse was last seen.
 */
#include "engine/host/SdlInput.h"

#include "engine/core/Shared.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace ostrabay {
namespace {

using Type = InputEvent::Type;

struct Binding {
    SDL_Keycode symbol;
    KeyCode key;
    bool needsControl = false;
};

constexpr Binding Bindings[] = {
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_c, KeyCode::Copy, true},
    {SDLK_x, KeyCode::Cut, true},
    {SDLK_v, KeyCode::Paste, true},
    {SDLK_a, KeyCode::SelectAll, true},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F1, KeyCode::F1},
    // After the shortcuts, which take these letters with Control held.
    {SDLK_a, KeyCode::A},
    {SDLK_s, KeyCode::S},
    {SDLK_d, KeyCode::D},
};

} // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return Mouse(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                     event.button.y);
    case SDL_MOUSEMOTION: return Mouse(Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        // The wheel event takes the position of the last mouse event, already in screen points.
        return InputEvent{.type = Type::Wheel, .position = _mousePosition, .wheel = event.wheel.preciseY};
    case SDL_FINGERDOWN: return Finger(Type::PointerDown, event.tfinger);
    case SDL_FINGERMOTION: return Finger(Type::PointerMove, event.tfinger);
    case SDL_FINGERUP: return Finger(Type::PointerUp, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Key(event.key);
    case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
    default: return std::nullopt;
    }
}

InputEvent SdlInput::Mouse(Type type, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.handle(), &width, &height);
    // SDL reports the mouse in window units, not pixels. In a window 500 units and 1000 pixels
    // wide, x = 250 is a share of 0.5 and so pixel 500.
    _mousePosition = ScreenPoint(Vec2(x, y) / Vec2(width, height));
    return {.type = type, .position = _mousePosition};
}

InputEvent SdlInput::Finger(Type type, const SDL_TouchFingerEvent& finger) {
    // SDL's finger ids can be any number, so a finger's place in this list serves as its pointer
    // number. It looks for its own slot, then a free one, then adds one. Fingers 71 and 85 become
    // 0 and 1; when 71 lifts, the next new finger becomes 0 while 85 stays 1.
    auto slot = std::ranges::find(_fingers, std::optional<std::int64_t>(finger.fingerId));
    if (slot == _fingers.end())
        slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
    if (slot == _fingers.end())
        slot = _fingers.emplace(slot);
    *slot = type == Type::PointerUp ? std::nullopt : std::optional<std::int64_t>(finger.fingerId);
    // The index still stands after a release has emptied the slot, so the PointerUp carries the
    // same number as its PointerDown. SDL already gives finger positions as shares of the window.
    return {.type = type,
            .pointer = static_cast<int>(slot - _fingers.begin()),
            .position = ScreenPoint({finger.x, finger.y})};
}

std::optional<InputEvent> SdlInput::Key(const SDL_KeyboardEvent& key) {
    if (key.state == SDL_RELEASED) {
        // Looked up by physical key, not by symbol and modifiers. When Control is let go before C,
        // the release of C still ends Copy. A key whose press matched no binding has no entry and
        // yields nothing.
        const auto held = _heldKeys.extract(key.keysym.scancode);
        return held ? std::optional(InputEvent{.type = Type::KeyUp, .key = held.mapped()}) : std::nullopt;
    }
    for (const Binding& binding : Bindings) {
        // The first match wins. C without Control matches no row, while S matches with or without
        // it, because a row that does not need Control does not rule it out either.
        if (binding.symbol == key.keysym.sym && (!binding.needsControl || (key.keysym.mod & KMOD_CTRL))) {
            _heldKeys[key.keysym.scancode] = binding.key;
            return InputEvent{.type = Type::KeyDown, .key = binding.key, .isRepeat = key.repeat != 0};
        }
    }
    return std::nullopt;
}

Vec2 SdlInput::ScreenPoint(Vec2 shareOfWindow) const {
    // Asked for anew each time, so the scale follows a resized window.
    const GlWindow::Size pixels = _window.sizeInPixels();
    return Shared<Screen>().FromWindow(shareOfWindow * Vec2(pixels.width, pixels.height));
}

} // namespace ostrabay

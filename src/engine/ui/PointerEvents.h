// What the pointer router tells controls, and the interfaces by which they listen. A component implements the ones
// it needs; the router finds the first one at or above the node that was hit.
#pragma once

#include "engine/core/Math.h"

namespace ostrabay {

struct InputEvent;

// Positions are screen pixels from the bottom left; `Canvas::ScreenToCanvas` turns them into canvas units.
struct PointerEvent {
    int pointer = -1; // -1 is the mouse, fingers count from 0
    Vec2 position{0, 0};
    Vec2 delta{0, 0}; // since the last event of this pointer
    Vec2 pressPosition{0, 0};
    float wheel = 0; // notches, positive away from the player
};

// Two fingers moving apart or together, or the wheel where no control scrolls.
struct PinchEvent {
    Vec2 center{0, 0}; // screen pixels
    float scale = 1;   // the distance between the fingers against the last event's; above 1 zooms in
};

// The innermost control at the pointer that listens for presses or clicks takes the press.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// The control that took the press hears its release, wherever that is; before the click and the end of a drag.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and release on the same control, unless a drag of another control took the press between them.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// A press that travels further than `PointerRouter::DragThreshold` becomes a drag of the nearest drag handler.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// The selected control, which a press selects, hears the keys and the typed text.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    virtual void OnKey(const InputEvent& event) = 0;
    virtual void OnDeselect() {}
};

} // namespace ostrabay

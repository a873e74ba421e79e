// Turns this frame's raw input into pointer events for the controls of the canvases. Use Shared<PointerRouter>().
//
// A hit is the topmost graphic under the pointer that catches it, inside every mask above it, and not under a group
// that lets pointers through. Events go to the first component at or above that graphic's node that listens to them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/System.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace ostrabay {

class Component;
class Node;

class PointerRouter : public System {
public:
    // How far a press must travel to become a drag, in canvas units of the reference size.
    static constexpr float DragThreshold = 16;
    // The pinch that one notch of the wheel makes.
    static constexpr float WheelZoomStep = 1.1f;

    Signal<const PinchEvent&> onPinch;

    PointerRouter() : System(Phase::Input) {}

    // The node of the graphic that a pointer at this screen pixel would hit, or null.
    Node* Raycast(Vec2 pixel) const;

    // The control that hears the keys: a KeyHandler, or null.
    Component* selected() const { return _selected.get(); }
    // Null selects nothing. The one that loses the selection is told.
    void Select(Component* control);

    void Tick() override;

private:
    struct Press {
        int pointer = -1;
        Ref<Component> pressed;
        Ref<Component> click;
        Ref<Component> drag;
        Ref<Component> hover;
        Vec2 pressPosition{0, 0};
        Vec2 last{0, 0};
        bool isDragging = false;
        bool isEligibleForClick = true;
    };

    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event, bool isCancel);
    void Wheel(const PointerEvent& event);
    void UpdateHover(Ref<Component>& hover, Vec2 pixel, const PointerEvent& event) const;
    void TrackPinch();
    Press* FindPress(int pointer);

    std::vector<Press> _presses;
    Ref<Component> _mouseHover;
    Ref<Component> _selected;
    float _pinchDistance = 0;
};

} // namespace ostrabay

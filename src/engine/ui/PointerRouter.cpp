/*
 * Turns the frame's input into calls on the controls under the pointer. `Tick` takes the events in
 * order: a down raycasts, finds the handlers and records a `Press`; moves and the up look that
 * press up by pointer, so a control keeps its gesture wherever the pointer goes. Keys and text go
 * to the selected control, and the wheel to a scroll handler or `onPinch`. Handlers may destroy or
 * disable controls, so targets are held as `Ref`s, which `Send` checks at each call.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace ostrabay {
namespace {

// The first listener of those kinds at or above the node, up to its canvas.
template <class... Handlers>
Component* FindHandler(const Node* node) {
    // The canvas's own components are tried before the climb stops. Inactive listeners are passed
    // over for ones further up.
    for (; node; node = node->parent()) {
        for (const auto& component : node->components())
            if ((dynamic_cast<Handlers*>(component.get()) || ...) && component->isActiveAndEnabled())
                return component.get();
        if (node->GetComponent<Canvas>())
            break;
    }
    return nullptr;
}

// Calls the handler if it is still there and still listens.
template <class Handler, class Call>
void Send(const Ref<Component>& target, const char* action, Call call) {
    Component* component = target.get();
    // A target that is gone or empty casts to null and is skipped, so callers need no check of
    // their own.
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->isActiveAndEnabled())
        Guarded(typeid(*component), action, [&] { call(*handler); });
}

// Turns the drag threshold into pixels: a scale factor of 2 asks for twice as many. Without a
// canvas a unit is one pixel.
float PixelsPerCanvasUnit() {
    const std::vector<Canvas*> canvases = Canvas::All();
    return canvases.empty() ? 1 : canvases.front()->scaleFactor();
}

} // namespace

Node* PointerRouter::Raycast(Vec2 pixel) const {
    const std::vector<CanvasItem> items = Shared<CanvasPainter>().Collect();
    // Walks from the last item to the first. The first one that covers the pixel and takes
    // raycasts ends the search, whether or not a control there listens.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->blocksRaycasts && item->graphic->raycastTarget() && item->Covers(pixel))
            return &item->graphic->node();
    return nullptr;
}

void PointerRouter::Select(Component* control) {
    if (control == _selected.get())
        return;
    // The new selection is stored before the old control is told, so a handler that selects again
    // works from the present state. A null control clears the selection.
    const Ref<Component> previous = std::exchange(_selected, Ref<Component>(control));
    Send<KeyHandler>(previous, "OnDeselect", [](KeyHandler& handler) { handler.OnDeselect(); });
}

void PointerRouter::Tick() {
    // Handlers may queue input of their own; what is read is this frame's.
    const std::vector<InputEvent> events(Shared<Input>().events().begin(), Shared<Input>().events().end());
    for (const InputEvent& input : events) {
        // Delta and press position stay zero here; `Move` and `Up` fill them in from the press
        // they find.
        const PointerEvent event{.pointer = input.pointer, .position = input.position, .wheel = input.wheel};
        switch (input.type) {
        case InputEvent::Type::PointerDown: Down(event); break;
        case InputEvent::Type::PointerMove: Move(event); break;
        case InputEvent::Type::PointerUp: Up(event, false); break;
        case InputEvent::Type::PointerCancel: Up(event, true); break;
        case InputEvent::Type::Wheel: Wheel(event); break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
        case InputEvent::Type::Text:
            Send<KeyHandler>(_selected, "OnKey", [&](KeyHandler& handler) { handler.OnKey(input); });
            break;
        }
    }
    TrackPinch();
}

PointerRouter::Press* PointerRouter::FindPress(int pointer) {
    const auto found = std::ranges::find(_presses, pointer, &Press::pointer);
    return found == _presses.end() ? nullptr : &*found;
}

void PointerRouter::Down(const PointerEvent& input) {
    // Keeps a pointer to one press: a second down with no up between ends the old press as
    // cancelled, with a release but no click.
    if (FindPress(input.pointer))
        Up(input, true);
    const Node* hit = Raycast(input.position);
    PointerEvent event = input;
    event.pressPosition = input.position;

    Press press{.pointer = input.pointer, .pressPosition = input.position, .last = input.position};
    // The innermost control that listens to presses or clicks takes the press.
    Component* pressed = FindHandler<PointerDownHandler, PointerClickHandler>(hit);
    press.pressed = pressed;
    // The click belongs to the control that took the press, so an inner control that hears presses
    // alone keeps the click from a button around it.
    press.click = dynamic_cast<PointerClickHandler*>(pressed) ? pressed : nullptr;
    press.drag = FindHandler<DragHandler>(hit);
    _presses.push_back(press);

    Select(FindHandler<KeyHandler>(hit));
    // The mouse hovers without a press, so its hover is kept apart; a finger's lives in its press
    // and ends with it.
    UpdateHover(input.pointer == InputEvent::Mouse ? _mouseHover : _presses.back().hover, input.position, event);
    Send<PointerDownHandler>(press.pressed, "OnPointerDown",
                             [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void PointerRouter::Move(const PointerEvent& input) {
    if (input.pointer == InputEvent::Mouse)
        UpdateHover(_mouseHover, input.position, input);
    Press* found = FindPress(input.pointer);
    if (!found)
        return;
    if (input.pointer != InputEvent::Mouse)
        UpdateHover(found->hover, input.position, input);
    PointerEvent event = input;
    event.pressPosition = found->pressPosition;
    event.delta = input.position - found->last;
    found->last = input.position;
    // The copy still names the pressed control after `found` drops it below, so that control can
    // be told of its release.
    const Press press = *found;

    if (!press.isDragging) {
        // Travel is the straight distance from the press, not a sum over moves, so trembling in
        // place starts no drag.
        const float travel = glm::length(input.position - press.pressPosition);
        if (!press.drag || travel < DragThreshold * PixelsPerCanvasUnit())
            return;
        found->isDragging = true;
        // A drag of something else, such as the list around a button, takes the press from it.
        if (press.pressed.id() != press.drag.id()) {
            // With these cleared, `Up` sends no second release and no click. A control that
            // handles its own drag keeps its press, and is clicked if the pointer is released over
            // it.
            found->pressed = nullptr;
            found->isEligibleForClick = false;
            Send<PointerUpHandler>(press.pressed, "OnPointerUp",
                                   [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
        }
        Send<DragHandler>(press.drag, "OnBeginDrag", [&](DragHandler& handler) { handler.OnBeginDrag(event); });
    }
    Send<DragHandler>(press.drag, "OnDrag", [&](DragHandler& handler) { handler.OnDrag(event); });
}

void PointerRouter::Up(const PointerEvent& input, bool isCancel) {
    Press* found = FindPress(input.pointer);
    if (!found)
        return;
    const Press press = *found;
    // The press is removed before the handlers run; what follows works from the copy.
    std::erase_if(_presses, [&](const Press& each) { return each.pointer == input.pointer; });
    PointerEvent event = input;
    event.pressPosition = press.pressPosition;
    event.delta = input.position - press.last;

    Send<PointerUpHandler>(press.pressed, "OnPointerUp",
                           [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
    // The raycast comes after `OnPointerUp`, so it sees what that handler changed. A cancelled
    // press loses its click but still gets its release and the end of its drag.
    if (!isCancel && press.isEligibleForClick && press.click &&
        FindHandler<PointerClickHandler>(Raycast(input.position)) == press.click.get())
        Send<PointerClickHandler>(press.click, "OnPointerClick",
                                  [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
    if (press.isDragging)
        Send<DragHandler>(press.drag, "OnEndDrag", [&](DragHandler& handler) { handler.OnEndDrag(event); });
    // A lifted finger is over nothing, so its control hears an exit. The mouse is still there and
    // keeps its hover.
    if (input.pointer != InputEvent::Mouse) {
        Ref<Component> hover = press.hover;
        Send<PointerExitHandler>(hover, "OnPointerExit",
                                 [&](PointerExitHandler& handler) { handler.OnPointerExit(event); });
    }
}

// Without a scroll handler the wheel zooms: one notch scales by the step, two by its square, and a
// negative turn by the inverse.
void PointerRouter::Wheel(const PointerEvent& event) {
    if (const Ref<Component> scroll = FindHandler<ScrollHandler>(Raycast(event.position)))
        Send<ScrollHandler>(scroll, "OnScroll", [&](ScrollHandler& handler) { handler.OnScroll(event); });
    else
        onPinch({event.position, std::pow(WheelZoomStep, event.wheel)});
}

// Follows the nearest control that listens for entering. The new one is stored before the calls,
// and the old one hears its exit before the new one is entered.
void PointerRouter::UpdateHover(Ref<Component>& hover, Vec2 pixel, const PointerEvent& event) const {
    const Ref<Component> now = FindHandler<PointerEnterHandler>(Raycast(pixel));
    if (now.id() == hover.id())
        return;
    const Ref<Component> before = std::exchange(hover, now);
    Send<PointerExitHandler>(before, "OnPointerExit",
                             [&](PointerExitHandler& handler) { handler.OnPointerExit(event); });
    Send<PointerEnterHandler>(now, "OnPointerEnter",
                              [&](PointerEnterHandler& handler) { handler.OnPointerEnter(event); });
}

void PointerRouter::TrackPinch() {
    const auto touches = Shared<Input>().touches();
    std::vector<Vec2> fingers;
    for (const Touch& touch : touches)
        if (touch.pointer != InputEvent::Mouse)
            fingers.push_back(touch.position);
    if (fingers.size() < 2) {
        // Zero means that no pinch is under way, so the next time two fingers are down the first
        // frame records their distance and reports nothing.
        _pinchDistance = 0;
        return;
    }
    const float distance = glm::length(fingers[1] - fingers[0]);
    // Fingers that were 200 apart and are now 250 apart give a scale of 1.25 around their
    // midpoint. The tests for zero avoid a division by zero and a scale of 0.
    if (_pinchDistance > 0 && distance > 0 && distance != _pinchDistance)
        onPinch({(fingers[0] + fingers[1]) / 2.0f, distance / _pinchDistance});
    _pinchDistance = distance;
}

} // namespace ostrabay

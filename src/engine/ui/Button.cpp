/*
 * Tracks the pointer's press and hover, calls `onClick`, and scales the node while it is pressed.
 * `_press` is the factor now multiplied into the node's local scale; `OnUpdate` moves it towards
 * `TargetPress` and applies only the ratio of new to old, which keeps the rest of the node's
 * scale.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(Button);

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable)
        _isPressed = false;
}

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(node());
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = IsInteractable();
    _isHovered = true;
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
}

// Asks again, as the button may have stopped being interactable since the press began.
void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable())
        onClick();
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    _isHovered = true;
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    _isHovered = false;
}

void Button::OnDisable() {
    _isPressed = false;
    _isHovered = false;
    // Divides the factor out at once, so that the node is not left part way through a press.
    if (_press != 1) {
        node().SetLocalScale(node().localScale() / _press);
        _press = 1;
    }
}

float Button::TargetPress() const {
    return isPressed() ? _pressScale : 1;
}

void Button::OnUpdate() {
    const float target = TargetPress();
    if (_press == target)
        return;
    // A constant rate, so that a press looks the same at any scale.
    const float step = std::abs(1 - _pressScale) * Time::unscaledDeltaTime() / PressSeconds;
    // Lands exactly on the target, which the equality test above relies on: with a step of 0.02
    // towards 0.9, 0.95 goes to 0.93, 0.91, then 0.9.
    const float next = std::abs(target - _press) <= step ? target : _press + std::copysign(step, target - _press);
    node().SetLocalScale(node().localScale() * (next / _press));
    _press = next;
}

} // namespace ostrabay

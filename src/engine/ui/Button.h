// A control that is pressed and clicked: it shrinks a little under the finger, and looks grey while it cannot be used.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace ostrabay {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    // Seconds that the press takes to show and to spring back.
    static constexpr float PressSeconds = 0.08f;

    Signal<> onClick;

    bool interactable() const { return _interactable; }
    // A button that is not interactable draws grey, and its clicks go nowhere.
    void SetInteractable(bool interactable);
    // Its own switch, and that of every group above it.
    bool IsInteractable() const;
    bool isPressed() const { return _isPressed && _isHovered; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    // The scale that the node is heading for: its own, or pressed.
    float TargetPress() const;

    bool _interactable = true;
    // The node's scale while pressed, against its own.
    float _pressScale = 0.92f;

    bool _isPressed = false;
    bool _isHovered = false;
    float _press = 1;

    FIELDS(Button, _interactable, _pressScale)
};

} // namespace ostrabay

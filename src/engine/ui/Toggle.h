// A switch that a click turns on or off, showing one of two looks.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace ostrabay {

class Toggle : public Component, public PointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnBuilt() override { Show(); }

private:
    void Show();

    OptionalRef<Node> _on;
    OptionalRef<Node> _off;
    bool _isOn = false;
    bool _interactable = true;

    FIELDS(Toggle, _on, _off, _isOn, _interactable)
};

} // namespace ostrabay

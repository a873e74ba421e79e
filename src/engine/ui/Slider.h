// A value chosen along a track: pressed or dragged, the knob follows the finger and the fill grows behind it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace ostrabay {

class RectTransform;

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    // Raised when the value changes, by the player or by code.
    Signal<float> onValueChanged;

    float value() const { return _value; }
    // Held within the range, and rounded when the slider takes whole numbers.
    void SetValue(float value);
    // Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    // From 0 at the minimum to 1 at the maximum.
    float normalizedValue() const;
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void OnBuilt() override;

private:
    void Place();
    void SetFromPointer(Vec2 pixel);
    float Held(float value) const;

    // The track's own rectangle, along which the value runs: the node's, unless another is named.
    OptionalRef<RectTransform> _track;
    OptionalRef<RectTransform> _fill;
    OptionalRef<RectTransform> _knob;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _interactable = true;

    FIELDS(Slider, _track, _fill, _knob, _minValue, _maxValue, _value, _wholeNumbers, _interactable)
};

} // namespace ostrabay

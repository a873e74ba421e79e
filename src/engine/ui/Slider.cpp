/*
 * Maps a value to a share of the track and back: pointer positions become values through
 * SetFromPointer, and Place turns the value into anchors for the fill and knob. Each change of
 * value passes through Held, and SetValue raises the signal only if the held result differs.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(Slider);

void Slider::OnBuilt() {
    _value = Held(_value);
    Place();
}

float Slider::Held(float value) const {
    // std::clamp needs its lower bound first, so the limits are sorted; a range may run backwards,
    // from 10 down to 0.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Held(value);
    Place();
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Holds the current value to the new limits: 8 in a range cut to 0 to 5 becomes 5 and raises
    // the signal. Even an unchanged value needs placing again, as its share may differ.
    SetValue(_value);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    return _maxValue == _minValue ? 0 : (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::Place() {
    const float share = normalizedValue();
    if (RectTransform* fill = _fill.get()) {
        fill->SetAnchors({0, 0}, {share, 1});
        fill->SetSizeDelta({0, fill->sizeDelta().y});
    }
    if (RectTransform* knob = _knob.get()) {
        knob->SetAnchors({share, 0.5f}, {share, 0.5f});
        knob->SetAnchoredPosition({0, knob->anchoredPosition().y});
    }
}

void Slider::SetFromPointer(Vec2 pixel) {
    const Canvas* canvas = Canvas::Of(node());
    if (!_interactable || !canvas)
        return;
    const RectTransform& track = _track ? *_track : node().RequireComponent<RectTransform>();
    const Vec3 local = track.node().InverseTransformPoint(canvas->ScreenToWorld(pixel));
    const Rect rect = track.rect();
    const float share = std::clamp((local.x - rect.x) / std::max(rect.width, 1.f), 0.f, 1.f);
    SetValue(_minValue + share * (_maxValue - _minValue));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

} // namespace ostrabay

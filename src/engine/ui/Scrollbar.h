// A track with a handle that shows how much of a list is in view and where, and moves it when dragged.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace ostrabay {

class RectTransform;

class Scrollbar : public Component, public PointerDownHandler, public DragHandler {
public:
    // The shortest handle, as a share of the track, so that a long list keeps something to hold.
    static constexpr float SmallestSize = 0.08f;

    // Raised when the player moves the handle, not when code sets the value.
    Signal<float> onValueChanged;

    // From 0 at the start (the top, or the left) to 1 at the end.
    float value() const { return _value; }
    void SetValue(float value);
    // The share of the list that is in view, from 0 to 1.
    float size() const { return _visibleShare; }
    void SetSize(float size);
    bool vertical() const { return _vertical; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void OnBuilt() override { Place(); }

private:
    void Place();
    // The point's place along the track, from 0 at the start to 1 at the end.
    float Along(Vec2 pixel) const;
    float shownSize() const;

    Ref<RectTransform> _handle;
    bool _vertical = true;
    float _value = 0;
    // The share of the list in view; not `size`, which places the node.
    float _visibleShare = 1;

    float _grabbedAt = 0;

    FIELDS(Scrollbar, _handle, _vertical, _value, _visibleShare)
};

} // namespace ostrabay

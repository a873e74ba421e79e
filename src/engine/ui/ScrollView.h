// A window onto content larger than itself: dragged, it follows the finger, coasts and springs back at the ends; the
// wheel scrolls it, and scrollbars show and move where it is.
//
// It sits on the viewport, which masks the content. The content is a child anchored to the viewport's top (and left),
// with its pivot there: a scroll offset of 0 shows its start, and an offset of h puts its anchored y at h (or its
// anchored x at -h). Code may move the content itself; the view takes that up.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollMotion.h"

namespace ostrabay {

class RectTransform;
class Scrollbar;

class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    // Canvas units that one notch of the wheel scrolls.
    static constexpr float WheelStep = 120;

    // The normalised position after any move: 0 at the start, 1 at the end, on each axis.
    Signal<Vec2> onValueChanged;

    RectTransform& content() const { return *_content; }
    RectTransform& viewport() const;
    bool horizontal() const { return _horizontal; }
    bool vertical() const { return _vertical; }

    // In canvas units from the start, on each axis.
    Vec2 offset() const;
    void SetOffset(Vec2 offset);
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // How far the content reaches past the viewport.
    Vec2 scrollableSize() const;
    void StopMovement();
    bool isMoving() const { return _x.isMoving() || _y.isMoving(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void OnBuilt() override;

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;
    // Takes up the content's size and any move that code made.
    void Sync();
    void Apply();
    void OnScrollbar(float value, bool isVertical);
    float PixelsPerUnit() const;

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    OptionalRef<Scrollbar> _scrollbar;
    OptionalRef<Scrollbar> _horizontalScrollbar;

    ScrollMotion _x;
    ScrollMotion _y;
    Vec2 _applied{0, 0};
    Vec2 _appliedRoom{-1, -1};
    double _lastDragTime = 0;

    FIELDS(ScrollView, _content, _horizontal, _vertical, _inertia, _scrollbar, _horizontalScrollbar)
};

} // namespace ostrabay

/*
 * Turns the offsets of two ScrollMotions, one an axis, into the content's anchored position, the
 * scrollbars and onValueChanged. Drags, the wheel, the scrollbars and code change the motions, and
 * Apply writes the result out, keeping in _applied the offset it wrote. Sync refreshes the ranges
 * and compares the content's place with _applied, so that a move made from outside becomes the new
 * offset. OnLateUpdate then advances coasting and springing.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(ScrollView);

RectTransform& ScrollView::viewport() const {
    return node().RequireComponent<RectTransform>();
}

// Never negative: content shorter than the viewport gives 0, which leaves that axis a single
// offset to rest at.
Vec2 ScrollView::scrollableSize() const {
    return glm::max(content().size() - viewport().size(), Vec2(0));
}

Vec2 ScrollView::offset() const {
    return {static_cast<float>(_x.offset()), static_cast<float>(_y.offset())};
}

void ScrollView::SetOffset(Vec2 offset) {
    // The jumps clamp to the ranges, so these must match the content's present size first.
    Sync();
    _x.JumpTo(offset.x);
    _y.JumpTo(offset.y);
    Apply();
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 room = scrollableSize();
    // A pull beyond an end still reads as 0 or 1. With 1000 units of content in a viewport of 400
    // the room is 600: offset 150 gives 0.25, and offset -30 gives 0.
    return {room.x > 0 ? std::clamp(offset().x / room.x, 0.f, 1.f) : 0.f,
            room.y > 0 ? std::clamp(offset().y / room.y, 0.f, 1.f) : 0.f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetOffset(glm::clamp(position, Vec2(0), Vec2(1)) * scrollableSize());
}

void ScrollView::StopMovement() {
    _x.JumpTo(_x.offset());
    _y.JumpTo(_y.offset());
}

void ScrollView::OnBuilt() {
    if (Scrollbar* bar = _scrollbar.get())
        bar->onValueChanged.Add(this, [this](float value) { OnScrollbar(value, true); });
    if (Scrollbar* bar = _horizontalScrollbar.get())
        bar->onValueChanged.Add(this, [this](float value) { OnScrollbar(value, false); });
}

void ScrollView::OnEnable() {
    Sync();
}

float ScrollView::PixelsPerUnit() const {
    const Canvas* canvas = Canvas::Of(node());
    return canvas ? canvas->scaleFactor() * node().worldScale().y / canvas->unitScale() : 1;
}

void ScrollView::Sync() {
    const Vec2 room = scrollableSize();
    _x.SetRange(0, room.x);
    _y.SetRange(0, room.y);
    // Code that placed the content itself decides where the view stands.
    const Vec2 anchored = content().anchoredPosition();
    // Reverses the signs that Apply writes. An axis that doesn't scroll counts as 0 here and in
    // _applied, so moving the content along it triggers nothing.
    const Vec2 placed(_horizontal ? -anchored.x : 0.f, _vertical ? anchored.y : 0.f);
    if (placed != _applied) {
        _x.JumpTo(placed.x);
        _y.JumpTo(placed.y);
        _applied = placed;
        Apply();
    }
}

void ScrollView::Apply() {
    const Vec2 at(_horizontal ? static_cast<float>(_x.offset()) : 0.f,
                  _vertical ? static_cast<float>(_y.offset()) : 0.f);
    _applied = at;
    const Vec2 anchored = content().anchoredPosition();
    // An axis that doesn't scroll keeps whatever position the content already had.
    content().SetAnchoredPosition({_horizontal ? -at.x : anchored.x, _vertical ? at.y : anchored.y});
    const Vec2 room = _appliedRoom = scrollableSize();
    const Vec2 shown = glm::max(content().size(), Vec2(1));
    if (Scrollbar* bar = _scrollbar.get()) {
        bar->SetSize(std::min(1.f, viewport().size().y / shown.y));
        // SetValue doesn't raise the bar's own signal, so this can't loop back through
        // OnScrollbar. It also clamps the value while the content is pulled beyond an end.
        bar->SetValue(room.y > 0 ? at.y / room.y : 0);
    }
    if (Scrollbar* bar = _horizontalScrollbar.get()) {
        bar->SetSize(std::min(1.f, viewport().size().x / shown.x));
        bar->SetValue(room.x > 0 ? at.x / room.x : 0);
    }
    onValueChanged(normalizedPosition());
}

void ScrollView::OnScrollbar(float value, bool isVertical) {
    const Vec2 room = scrollableSize();
    (isVertical ? _y : _x).JumpTo(value * (isVertical ? room.y : room.x));
    Apply();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    Sync();
    _x.BeginDrag();
    _y.BeginDrag();
    _lastDragTime = Time::preciseUnscaledTime();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const double now = Time::preciseUnscaledTime();
    // Each move counts as at least a frame long, or two events close together would give a wild
    // speed: 10 units in 0.001 s is 10000 a second, but 625 over a frame of 0.016 s.
    const double seconds = std::max(now - _lastDragTime, double{Time::unscaledDeltaTime()});
    _lastDragTime = now;
    const Vec2 delta = event.delta / PixelsPerUnit();
    if (_horizontal)
        _x.Drag(-delta.x, seconds);
    if (_vertical)
        _y.Drag(delta.y, seconds);
    Apply();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _x.EndDrag();
    _y.EndDrag();
    if (!_inertia)
        StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Sync();
    (_vertical ? _y : _x).Nudge(-event.wheel * WheelStep);
    Apply();
}

void ScrollView::OnLateUpdate() {
    Sync();
    const double seconds = Time::unscaledDeltaTime();
    const bool movedX = _horizontal && _x.Step(seconds);
    const bool movedY = _vertical && _y.Step(seconds);
    // Content or a viewport that changes size alters the bars even when nothing moved.
    // _appliedRoom starts at -1, which no real room equals, so the bars are set at least once.
    if (movedX || movedY || scrollableSize() != _appliedRoom)
        Apply();
}

} // namespace ostrabay

/*
 * Places a handle within its track from a value and a visible share, and turns presses and drags
 * on the track back into a value. Setters clamp and call Place without a signal; only OnDrag
 * raises onValueChanged. _grabbedAt, set by a press or at the start of a drag, keeps the handle
 * from jumping under the finger.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::SetValue(float value) {
    _value = std::clamp(value, 0.f, 1.f);
    Place();
}

void Scrollbar::SetSize(float size) {
    _visibleShare = std::clamp(size, 0.f, 1.f);
    Place();
}

float Scrollbar::shownSize() const {
    return std::max(_visibleShare, SmallestSize);
}

void Scrollbar::Place() {
    // A list that shows whole has nothing to scroll: its track would only be a handle as long as itself.
    node().SetActive(_visibleShare < 1);
    RectTransform* handle = _handle.get();
    if (!handle)
        return;
    // The handle travels only the track that it doesn't cover. Value 0.25 with size 0.4 spans 0.15
    // to 0.55; a vertical bar counts from the top, so its anchors run from 0.45 to 0.85.
    const float start = _value * (1 - shownSize());
    const float end = start + shownSize();
    if (_vertical)
        handle->SetAnchors({0, 1 - end}, {1, 1 - start});
    else
        handle->SetAnchors({start, 0}, {end, 1});
    handle->SetAnchoredPosition({0, 0});
    handle->SetSizeDelta({0, 0});
}

float Scrollbar::Along(Vec2 pixel) const {
    const Canvas* canvas = Canvas::Of(node());
    if (!canvas)
        return 0;
    const RectTransform& track = node().RequireComponent<RectTransform>();
    const Vec3 local = node().InverseTransformPoint(canvas->ScreenToWorld(pixel));
    const Rect rect = track.rect();
    const float fraction = _vertical ? (rect.max().y - local.y) / std::max(rect.height, 1.f)
                                     : (local.x - rect.x) / std::max(rect.width, 1.f);
    return fraction;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    const float at = Along(event.position);
    const float start = _value * (1 - shownSize());
    if (at >= start && at <= start + shownSize()) {
        _grabbedAt = at - start;
        return;
    }
    // A press on the track beside the handle brings the handle's middle there.
    _grabbedAt = shownSize() / 2;
    OnDrag(event);
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) {
    // Measured from where the press began, not from where the drag was noticed. The clamp keeps
    // the grip within the handle.
    _grabbedAt = std::clamp(Along(event.pressPosition) - _value * (1 - shownSize()), 0.f, shownSize());
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const float room = 1 - shownSize();
    // A handle as long as its track has nowhere to go, and the division below would be by zero.
    if (room <= 0)
        return;
    SetValue((Along(event.position) - _grabbedAt) / room);
    onValueChanged(_value);
}

} // namespace ostrabay

/*
 * Turns a point or an item of the content into a normalised scroll position, then either sets it
 * at once or glides to it over several frames. An item is first reduced to its middle point in the
 * content's units, so both forms share the same per-axis calculation. The routines work out their
 * target once, before the glide begins, and do not follow content that moves meanwhile.
 */
#include "ui/swipe/ScrollViewFocus.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace ostrabay::ScrollViewFocus {
namespace {

// The normalised place on one axis that centres `focus`, or `current` when the content fits.
float Centre(bool scrolls, float content, float scale, float viewport, float focus, float current) {
    // This also keeps the divisor below above 0, as it is the part of the content that does not
    // fit.
    if (!scrolls || content * scale <= viewport)
        return current;
    // Content 1000, scale 1 and viewport 400 put focus 500 at (500 - 200) / 600 = 0.5; focus 100
    // gives a negative value and stops at 0.
    return std::clamp((focus * scale - viewport * 0.5f) / (content * scale - viewport), 0.f, 1.f);
}

} // namespace

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
    const RectTransform& content = scrollView.content();
    const Vec2 contentSize = content.size();
    const Vec2 viewSize = scrollView.viewport().size();
    const Vec3 scale = content.node().localScale();
    const Vec2 now = scrollView.normalizedPosition();
    const float x = Centre(scrollView.horizontal(), contentSize.x, scale.x, viewSize.x, focusPoint.x, now.x);
    // The view starts at the top, while the point counts from the bottom.
    const float fromBottom = Centre(scrollView.vertical(), contentSize.y, scale.y, viewSize.y, focusPoint.y, 1 - now.y);
    // For an axis that keeps its place this undoes the `1 - now.y` passed in.
    return {x, 1 - fromBottom};
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item) {
    const auto corners = item.worldCorners();
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const RectTransform& content = scrollView.content();
    const Vec3 local = content.node().InverseTransformPoint(centre);
    const Rect bounds = content.rect();
    // The local point counts from the node's origin; taking off the rect's minimum makes it count
    // from the lower left. It is still unscaled, as `Centre` applies the scale.
    return CalculateFocusedScrollPosition(scrollView, Vec2(local) - bounds.min());
}

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(ScrollView& scrollView, const RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Task<> FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*scrollView, focusPoint), speed);
}

Task<> FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<RectTransform> item, float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*scrollView, *item), speed);
}

// `scrollView` must be set on entry, and `speed` must be above 0 for the glide to arrive: 2 takes
// about half a second. The reference is tested again after each wait, so the glide ends if the
// view goes away.
Task<> LerpToScrollPositionRoutine(Ref<ScrollView> scrollView, Vec2 targetNormalizedPos, float speed) {
    const Vec2 start = scrollView->normalizedPosition();
    float t = 0;
    scrollView->SetNormalizedPosition(start);
    co_await NextFrame();
    while (scrollView) {
        t += speed * Time::unscaledDeltaTime();
        // Past 1 the curve turns back (t = 1.5 would give 0.75), so the target is written exactly.
        if (t >= 1) {
            scrollView->SetNormalizedPosition(targetNormalizedPos);
            co_return;
        }
        scrollView->SetNormalizedPosition(start + (targetNormalizedPos - start) * (1 - (1 - t) * (1 - t)));
        co_await NextFrame();
    }
}

} // namespace ostrabay::ScrollViewFocus

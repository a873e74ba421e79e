// Brings a point or an item of a scroll view's content to the middle of its view, at once or with an eased glide.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace ostrabay::ScrollViewFocus {

// `focusPoint` is in the content's units from its lower left. An axis that does not scroll, or whose content fits,
// keeps its position.
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item);
void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint);
void FocusOnItem(ScrollView& scrollView, const RectTransform& item);

// `speed` is glides per second of unscaled time; the glide eases out.
Task<> FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed);
Task<> FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<RectTransform> item, float speed);
Task<> LerpToScrollPositionRoutine(Ref<ScrollView> scrollView, Vec2 targetNormalizedPos, float speed);

} // namespace ostrabay::ScrollViewFocus

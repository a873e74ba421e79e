// The tween of a scrollbar's value, with the scrollbar as its target.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Scrollbar.h"

namespace ostrabay::GlideScrollbarExtensions {

// With `snapping`, whole values only.
Tween DOValue(Scrollbar& scrollbar, float endValue, float duration, bool snapping = false);

} // namespace ostrabay::GlideScrollbarExtensions

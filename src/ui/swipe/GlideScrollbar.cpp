/*
 * Builds a tween that reads and writes a scrollbar's value through a `Ref` held by both callbacks,
 * rounding each written value when `snapping` is set.
 */
#include "ui/swipe/GlideScrollbar.h"

#include "engine/core/Ref.h"

#include <cmath>

namespace ostrabay::GlideScrollbarExtensions {

Tween DOValue(Scrollbar& scrollbar, float endValue, float duration, bool snapping) {
    const Ref<Scrollbar> bar = &scrollbar;
    return Tween::To<float>(
        &scrollbar, [bar] { return bar->value(); },
        [bar, snapping](float value) { bar->SetValue(snapping ? std::round(value) : value); }, endValue, duration);
}

} // namespace ostrabay::GlideScrollbarExtensions

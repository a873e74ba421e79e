/*
 * Builds each tween from a target that it is tied to, a getter that reads the target's present
 * value, a setter that writes the next one, and an end value with its duration in seconds. The
 * functions differ just in the property they read and write, and hand the tween back to the
 * caller.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay::UiTween {

// The lambdas hold the targets by pointer: a tween ends when its target goes.

Tween Move(RectTransform& rect, Vec2 anchoredPosition, float seconds) {
    // The lambdas capture this pointer by value. Capturing `rect` itself by value would copy the
    // component, and the tween would then move the copy.
    RectTransform* target = &rect;
    return Tween::To<Vec2>(
        target, [target] { return target->anchoredPosition(); },
        [target](Vec2 position) { target->SetAnchoredPosition(position); }, anchoredPosition, seconds);
}

Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    RectTransform* target = &rect;
    return Tween::To<Vec2>(
        target, [target] { return target->sizeDelta(); }, [target](Vec2 size) { target->SetSizeDelta(size); },
        sizeDelta, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    CanvasGroup* target = &group;
    return Tween::To<float>(
        target, [target] { return target->alpha(); }, [target](float value) { target->SetAlpha(value); }, alpha,
        seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    Graphic* target = &graphic;
    return Tween::To<Color>(
        target, [target] { return target->color(); }, [target](Color value) { target->SetColor(value); }, color,
        seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    Image* target = &image;
    return Tween::To<float>(
        target, [target] { return target->fillAmount(); }, [target](float value) { target->SetFillAmount(value); },
        amount, seconds);
}

} // namespace ostrabay::UiTween

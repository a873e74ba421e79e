/*
 * Plays a slide and a fade side by side, both for the base's fixed durations, so that one wait
 * covers them. Initialize works out the two places, and the tweens and complete steps then move
 * between them.
 */
#include "ui/tween/UITweenMoveFade.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace ostrabay {

void UITweenMoveFade::OnBuilt() {
    if (!_canvasGroup)
        _canvasGroup = &node().GetOrAddComponent<CanvasGroup>();
}

CanvasGroup& UITweenMoveFade::group() {
    if (!_canvasGroup)
        OnBuilt();
    return *_canvasGroup;
}

// The element's anchored position stands for its local position.
RectTransform& UITweenMoveFade::rect() {
    return node().RequireComponent<RectTransform>();
}

void UITweenMoveFade::Initialize() {
    // Has to read the position before the rect is moved below. Run twice with an offset of (0,
    // -50), this would take (0, -50) as the shown place instead of (0, 0).
    _targetPos = rect().anchoredPosition();
    _startPos = _targetPos + _offset;
    rect().SetAnchoredPosition(_startPos);
}

std::vector<Tween> UITweenMoveFade::ShowTweens() {
    return {UiTween::Move(rect(), _targetPos, DurationIn), UiTween::Fade(group(), 1, DurationIn)};
}

void UITweenMoveFade::ShowComplete() {
    rect().SetAnchoredPosition(_targetPos);
    group().SetAlpha(1);
}

std::vector<Tween> UITweenMoveFade::HideTweens() {
    return {UiTween::Move(rect(), _startPos, DurationOut), UiTween::Fade(group(), 0, DurationOut)};
}

void UITweenMoveFade::HideComplete() {
    rect().SetAnchoredPosition(_startPos);
    group().SetAlpha(0);
}

REGISTER_COMPONENT(UITweenMoveFade);

} // namespace ostrabay

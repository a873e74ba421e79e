/*
 * Slides the rect's anchored position between two places that Initialize works out. Initialize has
 * to come before the tweens and complete steps, since both places are zero until then.
 */
#include "ui/tween/UITweenMove.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace ostrabay {

// The element's anchored position stands for its local position.
RectTransform& UITweenMove::rect() {
    return node().RequireComponent<RectTransform>();
}

void UITweenMove::Initialize() {
    _targetPos = rect().anchoredPosition();
    // A shown place of (0, 100) with an offset of (0, -300) gives a hidden place of (0, -200).
    _startPos = _targetPos + _offset;
    rect().SetAnchoredPosition(_targetPos);
}

std::vector<Tween> UITweenMove::ShowTweens() {
    return {UiTween::Move(rect(), _targetPos, _durationIn)};
}

void UITweenMove::ShowComplete() {
    rect().SetAnchoredPosition(_targetPos);
}

std::vector<Tween> UITweenMove::HideTweens() {
    return {UiTween::Move(rect(), _startPos, _durationOut)};
}

void UITweenMove::HideComplete() {
    rect().SetAnchoredPosition(_startPos);
}

REGISTER_COMPONENT(UITweenMove);

} // namespace ostrabay

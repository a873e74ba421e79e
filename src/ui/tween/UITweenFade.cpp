/*
 * Supplies the fade's tweens and end values: alpha 0 is hidden, 1 is shown. Initialize, the tweens
 * and the complete steps reach the canvas group through group().
 */
#include "ui/tween/UITweenFade.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiTween.h"

namespace ostrabay {

void UITweenFade::OnBuilt() {
    if (!_canvasGroup)
        _canvasGroup = &node().GetOrAddComponent<CanvasGroup>();
}

// Resolves the group on demand, so a call that comes before OnBuilt still has one to work on.
CanvasGroup& UITweenFade::group() {
    if (!_canvasGroup)
        OnBuilt();
    return *_canvasGroup;
}

void UITweenFade::Initialize() {
    group().SetAlpha(0);
}

std::vector<Tween> UITweenFade::ShowTweens() {
    return {UiTween::Fade(group(), 1, _durationIn)};
}

void UITweenFade::ShowComplete() {
    group().SetAlpha(1);
}

std::vector<Tween> UITweenFade::HideTweens() {
    return {UiTween::Fade(group(), 0, _durationOut)};
}

void UITweenFade::HideComplete() {
    group().SetAlpha(0);
}

REGISTER_COMPONENT(UITweenFade);

} // namespace ostrabay

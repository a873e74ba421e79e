// Fades a UI element in and out through its canvas group.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UIBaseTween.h"

namespace ostrabay {

class UITweenFade : public UIBaseTween {
public:
    // Takes the group of its own node, adding one, when none is named.
    void OnBuilt() override;

protected:
    void Initialize() override;
    std::vector<Tween> ShowTweens() override;
    void ShowComplete() override;
    std::vector<Tween> HideTweens() override;
    void HideComplete() override;

private:
    CanvasGroup& group();

    OptionalRef<CanvasGroup> _canvasGroup;
    float _durationIn = 0.2f;
    float _durationOut = 0.2f;

    FIELDS(UITweenFade, _canvasGroup, _durationIn, _durationOut)
};

} // namespace ostrabay

// Slides a UI element in from `offset` while it fades in, and out the same way; it starts hidden in place.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/tween/UIBaseTween.h"

namespace ostrabay {

class UITweenMoveFade : public UIBaseTween {
public:
    void OnBuilt() override;

protected:
    void Initialize() override;
    std::vector<Tween> ShowTweens() override;
    void ShowComplete() override;
    std::vector<Tween> HideTweens() override;
    void HideComplete() override;

private:
    RectTransform& rect();

    CanvasGroup& group();

    Vec2 _offset{0, 0};
    OptionalRef<CanvasGroup> _canvasGroup;
    Vec2 _targetPos{0, 0};
    Vec2 _startPos{0, 0};

    FIELDS(UITweenMoveFade, _offset, _canvasGroup)
};

} // namespace ostrabay

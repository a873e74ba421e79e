// Slides a UI element by `offset` to hide it and back to show it; it starts in its shown place.
#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/tween/UIBaseTween.h"

namespace ostrabay {

class UITweenMove : public UIBaseTween {
protected:
    void Initialize() override;
    std::vector<Tween> ShowTweens() override;
    void ShowComplete() override;
    std::vector<Tween> HideTweens() override;
    void HideComplete() override;

private:
    RectTransform& rect();

    float _durationIn = 0.2f;
    float _durationOut = 0.2f;
    Vec2 _offset{0, 0};
    // In the parent's space: shown, and shown plus `offset`.
    Vec2 _targetPos{0, 0};
    Vec2 _startPos{0, 0};

    FIELDS(UITweenMove, _durationIn, _durationOut, _offset)
};

} // namespace ostrabay

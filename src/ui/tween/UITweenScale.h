// Pops a UI element in from a smaller scale; hiding plays nothing.
#pragma once

#include "ui/tween/UIBaseTween.h"

namespace ostrabay {

class UITweenScale : public UIBaseTween {
protected:
    std::vector<Tween> ShowTweens() override;
    void ShowComplete() override;
    std::vector<Tween> HideTweens() override { return {}; }
    void HideComplete() override {}

private:
    float _scale = 0;
    float _duration = 0;

    FIELDS(UITweenScale, _scale, _duration)
};

} // namespace ostrabay

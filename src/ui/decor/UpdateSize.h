// Copies another element's width or height, plus an offset, onto its own node, 0.2 s of game time after each enabling.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay {

class UpdateSize : public Component {
public:
    static constexpr double DelaySeconds = 0.2;

protected:
    void OnEnable() override;

private:
    Routine Copy();

    Ref<RectTransform> source;
    Vec2 _offset{0, 0};
    bool _isWidth = false;
    bool _isHeight = false;

    FIELDS(UpdateSize, source, _offset, _isWidth, _isHeight)
};

} // namespace ostrabay

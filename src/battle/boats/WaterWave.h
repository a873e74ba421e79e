// Scrolls the foam of a water surface at a steady speed.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class WaterWave : public Component {
public:
    void SetRenderer(SpriteRenderer* renderer) { _renderer = renderer; }
    float offset() const { return _offset; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SpriteRenderer> _renderer;
    float _speed = -0.04f; // foam widths a second
    float _offsetLoop = 1;
    float _offset = 0;

    FIELDS(WaterWave, _renderer, _speed, _offsetLoop)
};

} // namespace ostrabay

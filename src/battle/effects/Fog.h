// The fog plane that lies over an island, sized to it and tinted by its weather.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace ostrabay {

struct CameraAdjust;
struct WeatherConfig;

class Fog : public Component {
public:
    void SetRenderer(SpriteRenderer* renderer) { _spriteRenderer = renderer; }
    void Setup(const CameraAdjust& cameraAdjust, const WeatherConfig& weatherConfig);

private:
    Ref<SpriteRenderer> _spriteRenderer;

    FIELDS(Fog, _spriteRenderer)
};

} // namespace ostrabay

#include "battle/effects/Fog.h"

#include "battle/island/Island.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(Fog);

namespace {

// Just above the water, lying flat; its sprite is 50 units across at scale 10.
constexpr float Lift = 0.05f;
constexpr float ScalePerRadius = 2.f / 50 * 10;

} // namespace

void Fog::Setup(const CameraAdjust& cameraAdjust, const WeatherConfig& weatherConfig) {
    const Vec3 center = cameraAdjust.center();
    node().SetPosition({center.x, Lift, center.z});
    node().SetEulerAngles({90, 0, 0});
    node().SetLocalScale(Vec3(cameraAdjust.islandRadius() * ScalePerRadius));
    if (_spriteRenderer)
        _spriteRenderer->SetColor(weatherConfig._fogColor);
}

} // namespace ostrabay

/*
 * Fits a weather effect to an island: one scale, taken from the first emitter, resizes the
 * emitters and their rates before the effect is placed.
 */
#include "battle/effects/WeatherEffect.h"

#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(WeatherEffect);

void WeatherEffect::SetParts(std::vector<Ref<ParticleSystem>> ranges, std::vector<Ref<ParticleSystem>> emissions,
                             std::vector<Ref<Node>> fogs, Vec3 offset) {
    _ranges = std::move(ranges);
    _emissions = std::move(emissions);
    _fogs = std::move(fogs);
    _offset = offset;
}

void WeatherEffect::Setup(Vec3 islandCenter, float islandRadius, float density, bool fogOn) {
    const float diameter = 2 * islandRadius;
    // Read before the loop below changes that radius. A first radius of 10 and an island radius of
    // 10 give a scale of 2.
    const float reference = !_ranges.empty() && _ranges[0] ? _ranges[0]->radius() : 0;
    // A template without a sized emitter keeps its own size.
    const float scale = reference > 0 ? diameter / reference : 1;
    for (const Ref<ParticleSystem>& range : _ranges)
        if (range)
            range->SetRadius(range->radius() * scale);
    for (const Ref<ParticleSystem>& emission : _emissions)
        if (emission)
            emission->SetRate(emission->rate() * scale * scale * density);
    for (const Ref<Node>& fog : _fogs)
        if (fog)
            fog->SetActive(fogOn);
    Vec3 at{islandCenter.x, 0, islandCenter.z};
    if (Math::SqrLength(_offset) >= 1e-10f)
        at += _offset * diameter;
    node().SetPosition(at);
}

} // namespace ostrabay

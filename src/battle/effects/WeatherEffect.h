// An island's weather (rain, snow, wind, embers): its particle systems are sized to cover the island.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <vector>

namespace ostrabay {

class WeatherEffect : public Component {
public:
    void SetParts(std::vector<Ref<ParticleSystem>> ranges, std::vector<Ref<ParticleSystem>> emissions,
                  std::vector<Ref<Node>> fogs, Vec3 offset);
    // Stands it over the island's middle (on the ground) and scales its emitters from the template's reference radius
    // (the first range system's) to the island.
    void Setup(Vec3 islandCenter, float islandRadius, float density, bool fogOn);

private:
    std::vector<Ref<ParticleSystem>> _ranges;
    std::vector<Ref<ParticleSystem>> _emissions;
    std::vector<Ref<Node>> _fogs;
    Vec3 _offset{0}; // in island diameters

    FIELDS(WeatherEffect, _ranges, _emissions, _fogs, _offset)
};

} // namespace ostrabay

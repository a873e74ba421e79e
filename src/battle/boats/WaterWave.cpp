/*
 * Gives the water its shared material on creation, then advances a vertical texture offset every
 * frame by speed times elapsed time.
 */
#include "battle/boats/WaterWave.h"

#include "battle/BattleWorldHooks.h"
#include "data/battle/MaterialsConfig.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(WaterWave);

void WaterWave::OnCreate() {
    if (const MaterialsConfig* materials = Shared<BattleWorldHooks>().materials; materials && _renderer)
        _renderer->SetMaterial(materials->WaterWave());
    _offset = 0;
}

void WaterWave::OnUpdate() {
    _offset += Time::deltaTime() * _speed;
    if (_offset >= _offsetLoop)
        _offset = std::fmod(_offset, _offsetLoop);
    if (_renderer) {
        // The offset is set on a copy and handed back whole, so the material's other values stay
        // as they are.
        Material material = _renderer->material();
        material.offset = {0, _offset};
        _renderer->SetMaterial(material);
    }
}

} // namespace ostrabay

// The one way to play a pooled particle effect, with its sound, under the battle's effects holder (the scene top
// without a battle).
#pragma once

#include "engine/core/Math.h"

namespace ostrabay {

class BattleUnit;
class EffectUnit;
struct EffectUnitConfig;

class EffectHelper {
public:
    // Null for a config without a template, or one whose template was not loaded.
    static EffectUnit* PlayVFX(const EffectUnitConfig& unitConfig, Vec3 source);
    static EffectUnit* PlayVFX(const EffectUnitConfig& unitConfig, Vec3 source, Vec3 forward);
    static EffectUnit* PlayVFXAtTroop(const EffectUnitConfig& unitConfig, const BattleUnit* troop);
};

} // namespace ostrabay

// The one way to play a pooled particle effect, with its sound, under the battle's effects holder.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace ostrabay {

class BattleUnit;
class EffectUnit;
class Node;
struct EffectUnitConfig;

class EffectHelper {
public:
    // Where played effects are parented (the battlefield's "EffectsHolder"; the scene top when null), and what plays
    // a config's sound where the effect plays; the battlefield and the audio service set them.
    using SoundPlayer = std::function<void(const std::string& clip, Vec3 where)>;
    static void SetHolder(Node* holder);
    static void SetSoundPlayer(SoundPlayer playSound);

    // Null for a config without a template, or one whose template was not loaded.
    static EffectUnit* PlayVFX(const EffectUnitConfig& unitConfig, Vec3 source);
    static EffectUnit* PlayVFX(const EffectUnitConfig& unitConfig, Vec3 source, Vec3 forward);
    static EffectUnit* PlayVFXAtTroop(const EffectUnitConfig& unitConfig, const BattleUnit* troop);
};

} // namespace ostrabay

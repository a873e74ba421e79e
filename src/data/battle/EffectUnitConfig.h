// A visual effect as a config names it: its template, how it plays, and its sound.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/scene/TemplateKey.h"

#include <string>

namespace ostrabay {

ENUM(EffectPlayType, Once = 0, Loop = 1);

struct EffectUnitConfig {
    TemplateKey _template; // Empty: nothing plays.
    EffectPlayType _playType = EffectPlayType::Once;
    std::string _sound;          // An audio key, or empty.
    bool _centerOnTroop = false; // Plays one unit above the troop's feet.

    explicit operator bool() const { return static_cast<bool>(_template); }

    FIELDS(EffectUnitConfig, _template, _playType, _sound, _centerOnTroop)
};

} // namespace ostrabay

// The animation clips of a troop kind and the speed at which each plays.
#pragma once

#include "data/ids/AnimType.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <string>

namespace ostrabay {

struct AnimUnitConfig {
    std::string overrideClip; // A clip of the troop's model.
    float speed = 1;

    const std::string& OverrideClip() const { return overrideClip; }
    float Speed() const { return speed; }

    FIELDS(AnimUnitConfig, overrideClip, speed)
};

struct TroopAnimConfig {
    OrderedMap<AnimType, AnimUnitConfig> anims;

    // Throws ContentError for an animation without an entry.
    const AnimUnitConfig& operator[](AnimType type) const;
    const AnimUnitConfig* Find(AnimType type) const { return anims.Find(type); }

    FIELDS(TroopAnimConfig, anims)
};

} // namespace ostrabay

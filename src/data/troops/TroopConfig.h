// Everything about one troop kind that is not a table row: its stat config and its animations.
#pragma once

#include "data/troops/TroopAnimConfig.h"
#include "data/troops/TroopStatConfig.h"

namespace ostrabay {

struct TroopConfig {
    TroopStatConfig stat;
    TroopAnimConfig animation;      // The raider's, or the commander's.
    TroopAnimConfig animationTroop; // A commander's soldiers'.

    const TroopStatConfig& Stat() const { return stat; }
    const TroopAnimConfig& Animation() const { return animation; }
    const TroopAnimConfig& AnimationTroop() const { return animationTroop; }

    FIELDS(TroopConfig, stat, animation, animationTroop)
};

} // namespace ostrabay

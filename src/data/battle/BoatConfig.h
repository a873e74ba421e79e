// How a raider boat rams the shore, and the knocks that its ramming gives the defenders near its prow: one config,
// content/config/Boat.json, that every boat takes when it is launched.
#pragma once

#include "data/troops/AttackEffectUnit.h"

namespace ostrabay {

struct BoatConfig {
    float _startSpeedUpDistance = 5; // Metres short of the docking point at which the ramming run starts.
    float _exceedDistance = 2;       // Metres past the docking point at which it ends.
    float _rangeSmall = 2;           // Defenders this near the prow are hit once during the run.
    AttackEffectUnit _attackEffectSmall;
    float _rangeLarge = 5; // Defenders this near, not yet hit, are hit when the run ends.
    AttackEffectUnit _attackEffectLarge;
    float _goreSpeed = 12.5f;
    float _backSpeed = 7.5f; // Back to the docking point.

    float startSpeedUpDistance() const { return _startSpeedUpDistance; }
    float exceedDistance() const { return _exceedDistance; }
    float rangeSmall() const { return _rangeSmall; }
    const AttackEffectUnit& attackEffectSmall() const { return _attackEffectSmall; }
    float rangeLarge() const { return _rangeLarge; }
    const AttackEffectUnit& attackEffectLarge() const { return _attackEffectLarge; }
    float goreSpeed() const { return _goreSpeed; }
    float backSpeed() const { return _backSpeed; }

    FIELDS(BoatConfig, _startSpeedUpDistance, _exceedDistance, _rangeSmall, _attackEffectSmall, _rangeLarge,
           _attackEffectLarge, _goreSpeed, _backSpeed)
};

} // namespace ostrabay

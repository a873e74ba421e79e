// A troop's attack, chase and sight ranges in metres, which follow its Range stat and grow with an archer's height.
#pragma once

#include "data/troops/TroopStatConfig.h"
#include "engine/core/Ref.h"

namespace ostrabay {

class Troop;

class TroopRealtimeStat {
public:
    void Setup(Troop& troop);
    void OnRangeChanged();

    float rangeAttack() const { return _rangeAttack * HeightFactor(); }
    float rangeChase() const { return _rangeChase * HeightFactor(); }
    float rangeSight() const { return _rangeSight * HeightFactor(); }

private:
    float HeightFactor() const;

    Owner<Troop> _troop = nullptr;
    bool _isArcher = false;
    TroopStatRangeConfig _rangeConfig;
    float _rangeAttack = 0;
    float _rangeChase = 0;
    float _rangeSight = 0;
    float _rangeIncreasePerMeter = 0;
};

} // namespace ostrabay

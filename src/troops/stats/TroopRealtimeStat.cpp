/*
 * Caches three ranges whenever the Range stat's runtime buffs change, and multiplies in an
 * archer's height only when a range is read, so movement needs no recomputation.
 */
#include "troops/stats/TroopRealtimeStat.h"

#include "troops/troop/Troop.h"

namespace ostrabay {

void TroopRealtimeStat::Setup(Troop& troop) {
    _troop = &troop;
    _rangeConfig = troop.Stat().range();
    _isArcher = troop.classify().IsArcher();
    _rangeIncreasePerMeter = troop.Stat().ArcherExtraStat().RangeIncreasePerMeter();
    troop.StatV2().GetStat(StatID::Range).onRuntimeChanged.Add(&troop, [this] { OnRangeChanged(); });
    OnRangeChanged();
}

void TroopRealtimeStat::OnRangeChanged() {
    const float range = _troop->StatV2()[StatID::Range];
    // Chase and sight scale with attack: a configured attack of 10 raised to 12 gives k = 1.2, so
    // a sight of 15 becomes 18. A configured attack of 0 leaves both unscaled.
    const float k = _rangeConfig.attack() != 0 ? range / _rangeConfig.attack() : 1;
    _rangeAttack = range;
    _rangeChase = _rangeConfig.chase() * k;
    _rangeSight = _rangeConfig.sight() * k;
}

float TroopRealtimeStat::HeightFactor() const {
    return _isArcher && _troop ? 1 + _troop->Position().y * _rangeIncreasePerMeter : 1;
}

} // namespace ostrabay

/*
 * Cuts damage on a troop with shields that end by count or by time. Troop asks UseShields for the
 * summed cut of a hit. `_shields` owns the shields for the whole life, while `_active` holds the
 * indices of those not used up, so the two must be cleared together.
 */
#include "troops/status/TroopShield.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

Shield::Shield(float reduceDamagePercent, int nTimeCanBeUsed)
    : _reduceDamagePercent(reduceDamagePercent), _nTimeCanBeUsedRemain(nTimeCanBeUsed) {}

// The second argument's type picks the meaning: 3 is three uses, 3.f is three seconds. A timed
// shield gets the largest int as its uses, so time ends it.
Shield::Shield(float reduceDamagePercent, float duration)
    : _reduceDamagePercent(reduceDamagePercent), _nTimeCanBeUsedRemain(std::numeric_limits<int>::max()),
      _timeExpire(Time::stageTime() + duration) {}

bool Shield::CanUse() const {
    return _nTimeCanBeUsedRemain > 0 && _timeExpire > Time::stageTime();
}

void Shield::Use(float inputDamage) {
    if (!CanUse())
        return;
    --_nTimeCanBeUsedRemain;
    _totalReducedDamage += _reduceDamagePercent * inputDamage;
}

void TroopShield::Setup(Troop& troop) {
    _troop = &troop;
    _shields.clear();
    _active.clear();
}

Shield& TroopShield::AddShield(float reduceDamagePercent, int nTimeCanBeUsed) {
    Log::Info("TroopShield | AddShield {0}, reduceDamagePercent: {1}, nTimeCanBeUsed {2}", _troop->node().name(),
              reduceDamagePercent, nTimeCanBeUsed);
    return Add(Shield(reduceDamagePercent, nTimeCanBeUsed));
}

Shield& TroopShield::AddShield(float reduceDamagePercent, float duration) {
    Log::Info("TroopShield | AddShield {0}, reduceDamagePercent: {1}, duration {2}", _troop->node().name(),
              reduceDamagePercent, duration);
    return Add(Shield(reduceDamagePercent, duration));
}

Shield& TroopShield::Add(Shield shield) {
    // Taken before the append, the size is the new shield's index.
    _active.push_back(_shields.size());
    // Held by pointer, a shield keeps its address when the vector grows.
    return *_shields.emplace_back(std::make_unique<Shield>(shield));
}

std::vector<Shield*> TroopShield::Shields() const {
    std::vector<Shield*> shields;
    for (const size_t place : _active)
        shields.push_back(_shields[place].get());
    return shields;
}

float TroopShield::UseShields(float inputDamage) {
    float sum = 0;
    // Cuts add up on the same input: 0.3 and 0.2 on a hit of 100 give 0.5, and the shields count
    // 30 and 20. A lapsed shield adds nothing but stays in `_active`.
    std::erase_if(_active, [&](size_t place) {
        Shield& shield = *_shields[place];
        if (!shield.CanUse())
            return false;
        sum += shield.ReduceDamagePercent();
        shield.Use(inputDamage);
        return !shield.CanUse();
    });
    if (sum > 0)
        Log::Info("TroopShield | UseShields {0}, totalReduceDamagePercent: {1}", _troop->node().name(), sum);
    return sum;
}

} // namespace ostrabay

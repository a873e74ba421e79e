/*
 * Deals a fixed damage to one troop on each beat while `_availableUntil` lies ahead. Setup must
 * follow the troop's stats, as it reads Health once; later health buffs do not change the tick.
 * Add extends the end time and OnUpdated deals the damage.
 */
#include "troops/status/TroopTimedDamage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

void TroopTimedDamage::Setup(Troop& troop) {
    _troop = &troop;
    _damage = _rate * troop.StatV2()[StatID::Health];
    _availableUntil = -std::numeric_limits<float>::max();
    _nextTime = -std::numeric_limits<float>::max();
}

void TroopTimedDamage::Add(float duration) {
    if (!_name.empty())
        Log::Info("{0} | Add{1} {2} duration {3}", std::string("Troop") + std::string(_name), _name,
                  _troop->node().name(), duration);
    _availableUntil = std::max(_availableUntil, Time::stageTime() + duration);
}

bool TroopTimedDamage::IsActive() const {
    return Time::stageTime() < _availableUntil;
}

void TroopTimedDamage::OnUpdated() {
    const float now = Time::stageTime();
    if (now < _nextTime)
        return;
    // The beat runs on while nothing is active, so a burn added 0.4 s after a beat waits at least
    // 0.6 s for its first tick.
    _nextTime = now + PERIOD;
    if (!IsActive())
        return;
    if (_troop->IsDamageable())
        _troop->TakeDirectlyDamage(_damage);
    if (!_name.empty())
        Log::Info("{0} | {1} {2} _damage {3}", std::string("Troop") + std::string(_name), _name, _troop->node().name(),
                  _damage);
}

} // namespace ostrabay

/*
 * Keeps total and remaining health and reports each change through the troop's events. Setup must
 * come first, since it binds the troop, the key and the listener on the Health stat.
 */
#include "troops/damage/Health.h"

#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

void Health::Setup(Troop& troop, Key key) {
    _troop = &troop;
    _troopKey = key;
    _totalHealth = troop.StatV2()[StatID::Health];
    _remainHealth = _totalHealth;
    Changed(0, false, false);
    troop.StatV2().GetStat(StatID::Health).onRuntimeChanged.Add(&troop, [this] { OnHealthTotalChanged(); });
}

float Health::HealthLostPercent() const {
    return _totalHealth > 0 ? std::clamp((_totalHealth - _remainHealth) / _totalHealth, 0.f, 1.f) : 0;
}

void Health::ReduceHealth(Key key, float amount, bool fromCriticalAttack) {
    if (key != _troopKey || IsRunout())
        return;
    _remainHealth = std::max(_remainHealth - amount, 0.f);
    // The event carries the full amount: a hit of 30 on 10 health leaves 0 and reports -30.
    Changed(-amount, fromCriticalAttack, false);
}

void Health::BonusHealth(Key key, float amount) {
    if (key != _troopKey || IsRunout())
        return;
    _remainHealth = std::min(_remainHealth + amount, _totalHealth);
    Changed(amount, false, false);
}

// Works at zero health, where BonusHealth refuses.
void Health::ResetWhenRevive() {
    _remainHealth = _totalHealth;
    Changed(0, false, true);
}

void Health::OnHealthTotalChanged() {
    const float total = _troop->StatV2()[StatID::Health];
    // A raised total raises what remains in proportion; a lowered one only caps it.
    if (_totalHealth > 0 && total / _totalHealth > 1)
        _remainHealth *= total / _totalHealth;
    _totalHealth = total;
    _remainHealth = std::min(_remainHealth, _totalHealth);
    Changed(0, false, false);
}

void Health::Changed(float change, bool fromCritical, bool fromRevive) {
    // A total of zero gives scale 0 instead of a division by zero.
    _healthScale = _totalHealth > 0 ? _remainHealth * (1 / _totalHealth) : 0;
    _troop->Event().OnHealthChanged(_troopKey, _totalHealth, _remainHealth, _healthScale, change, fromCritical,
                                    fromRevive);
}

} // namespace ostrabay

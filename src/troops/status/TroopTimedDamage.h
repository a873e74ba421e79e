// Burning or poison on a troop: a share of its full health every second until a time, whoever caused it.
#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace ostrabay {

class Troop;

class TroopTimedDamage {
public:
    static constexpr float PERIOD = 1; // Seconds.

    // `rate` is the share of the troop's full health at set-up that each tick takes; `name` goes into the log, or
    // nothing is logged when it is empty.
    TroopTimedDamage(float rate, std::string_view name) : _rate(rate), _name(name) {}

    void Setup(Troop& troop);
    // Never shortens one that runs longer.
    void Add(float duration);
    void OnUpdated();
    bool IsActive() const;
    float Damage() const { return _damage; }

private:
    float _rate;
    std::string_view _name;
    Owner<Troop> _troop = nullptr;
    float _damage = 0;
    float _availableUntil = 0;
    float _nextTime = 0;
};

} // namespace ostrabay

/*
 * Answers whether a hit on a troop misses, from a list of timed chances that is cleared of lapsed
 * ones at each add and each roll. Troop::OnAttacked asks before it works out damage, so a dodged
 * hit spends no shield use.
 */
#include "troops/status/TroopDodge.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

void TroopDodge::Setup(Troop& troop) {
    _troop = &troop;
    _dodges.clear();
}

void TroopDodge::DropExpired() {
    const float now = Time::stageTime();
    std::erase_if(_dodges, [now](const Dodge& d) { return now >= d.availableUntil; });
}

void TroopDodge::AddDodge(float happenRate, float duration) {
    DropExpired();
    Log::Info("TroopDodge | AddDodge {0}, happenRate: {1}, duration {2}", _troop->node().name(), happenRate, duration);
    _dodges.push_back({happenRate, Time::stageTime() + duration});
}

// Takes the largest rate, not the sum: 0.2 and 0.5 give a chance of 0.5.
bool TroopDodge::CanDodge() {
    DropExpired();
    float best = 0;
    for (const Dodge& dodge : _dodges)
        best = std::max(best, dodge.happenRate);
    const float roll = Random::Value();
    const bool dodged = roll < best;
    if (dodged)
        Log::Info("TroopDodge | CanDodge {0}, maxHappenRate: {1}, canDodge {2}", _troop->node().name(), best, dodged);
    return dodged;
}

} // namespace ostrabay

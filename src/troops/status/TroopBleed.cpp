/*
 * Keeps a list of bleeds on one troop and turns them into damage on a shared beat of BLEED_PERIOD.
 * AddBleed fixes the damage from the caster's Attack, OnUpdated hits the troop once per running
 * bleed, and HealthBonusNerf lets Troop::BonusHealth cut heals. Setup must run first, since
 * AddBleed and OnUpdated use `_troop`.
 */
#include "troops/status/TroopBleed.h"

#include "troops/stats/StatQueries.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

void TroopBleed::Setup(Troop& troop) {
    _troop = &troop;
    _bleeds.clear();
    // The lowest float makes the first beat due at once, whatever the stage time.
    _nextTimeBleed = -std::numeric_limits<float>::max();
}

void TroopBleed::DropExpired() {
    const float now = Time::stageTime();
    std::erase_if(_bleeds, [now](const Bleed& b) { return now >= b.availableUntil; });
}

void TroopBleed::AddBleed(Troop& caster, float duration) {
    if (caster.classify().IsDefense())
        duration *= 1 + Shared<StatAnswers>()->RoguelikeAdverseEffectBonus(caster);
    Log::Info("TroopBleed | AddBleed {0}, caster {1}, duration {2}", _troop->node().name(), caster.node().name(),
              duration);
    const float now = Time::stageTime();
    auto found = std::ranges::find_if(_bleeds, [&](const Bleed& b) { return b.caster.get() == &caster; });
    if (found == _bleeds.end()) {
        // The damage is stored, so ticks need nothing more from the caster: Attack 50 gives 0.2 *
        // 50 = 10 a tick.
        _bleeds.push_back({&caster, BLEED_RATE * caster.StatV2().Used(StatID::Attack), now + duration});
        // push_back may move the list, which leaves the old iterator useless.
        found = std::prev(_bleeds.end());
    }
    found->availableUntil = std::max(found->availableUntil, now + duration);
    DropExpired();
}

void TroopBleed::OnUpdated() {
    const float now = Time::stageTime();
    if (now < _nextTimeBleed)
        return;
    _nextTimeBleed = now + BLEED_PERIOD;
    DropExpired();
    // A tick may kill the troop, whose death may touch the list: walk a copy.
    const std::vector<Bleed> bleeds = _bleeds;
    for (const Bleed& bleed : bleeds) {
        if (_troop->IsDamageable())
            _troop->TakeDirectlyDamage(bleed.damage);
        Log::Info("TroopBleed | Bleed {0}, bleed.Damage {1}", _troop->node().name(), bleed.damage);
    }
}

float TroopBleed::HealthBonusNerf() const {
    // Times are tested here because a lapsed bleed stays listed until the next DropExpired.
    // Several bleeds still cut 0.3 once.
    const float now = Time::stageTime();
    return std::ranges::any_of(_bleeds, [now](const Bleed& b) { return now < b.availableUntil; }) ? HEALH_BONUS_NERF
                                                                                                  : 0;
}

} // namespace ostrabay

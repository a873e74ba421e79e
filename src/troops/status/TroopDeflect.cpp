/*
 * Holds a troop's deflections and, when Troop::OnAttacked reports a hit, returns at most one share
 * of it to the attacker. AddDeflect hands back a copy whose id is the handle for RemoveDelect, and
 * Setup drops them all for a new life.
 */
#include "troops/status/TroopDeflect.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

void TroopDeflect::Setup(Troop& troop) {
    _troop = &troop;
    _deflects.clear();
}

TroopDeflect::Deflect TroopDeflect::AddDeflect(float rate, float damagePercent) {
    // One counter serves all troops; ids start at 1, so a default Deflect matches none.
    static std::uint64_t s_last = 0;
    Log::Info("TroopDeflect | AddDeflect {0}, rate: {1}, damagePercent {2}", _troop->node().name(), rate,
              damagePercent);
    return _deflects.emplace_back(Deflect{rate, damagePercent, ++s_last});
}

void TroopDeflect::RemoveDelect(const Deflect& deflect) {
    const auto found = std::ranges::find(_deflects, deflect);
    if (found == _deflects.end()) {
        Log::Error("TroopDeflect | RemoveDelect fail!");
        return;
    }
    Log::Info("TroopDeflect | RemoveDelect {0}, rate: {1}, damagePercent {2}", _troop->node().name(), deflect.rate,
              deflect.damagePercent);
    _deflects.erase(found);
}

std::optional<float> TroopDeflect::GetMaxDeflect() {
    std::optional<float> best;
    // Each rolls for itself: with shares 0.2 and 0.6, both succeeding gives 0.6, not 0.8.
    for (const Deflect& deflect : _deflects)
        if (Random::Value() < deflect.rate && (!best || deflect.damagePercent > *best))
            best = deflect.damagePercent;
    if (best)
        Log::Info("TroopDeflect | GetMaxDeflect {0}, canDelect, maxDamagePercent {1}", _troop->node().name(), *best);
    return best;
}

void TroopDeflect::OnAttacked(Troop* attacker, float takenDamage) {
    if (!attacker || _deflects.empty())
        return;
    // TakeDirectlyDamage does not come back here, so two deflecting troops cannot bounce a hit
    // between them.
    if (const std::optional<float> percent = GetMaxDeflect(); percent && attacker->IsDamageable())
        attacker->TakeDirectlyDamage(*percent * takenDamage);
}

} // namespace ostrabay

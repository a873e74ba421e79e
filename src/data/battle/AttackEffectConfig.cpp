/*
 * Picks the knock for a victim from its side, its kind and where it stands, and pairs it with the
 * knock of a killing blow. The ordinary knock stays null when the kind has no entry or its flag is
 * off.
 */
#include "data/battle/AttackEffectConfig.h"

namespace ostrabay {

AttackEffectConfig::Effects AttackEffectConfig::GetEffect(const Classify& victim, bool isOnBoat) const {
    const AttackEffectUnit* effect = nullptr;
    if (victim.IsDefense()) {
        // Defenders have only their land knock read here; isOnBoat plays no part.
        const AttackEffect4Defender* entry = _defenderEffects.Find(victim._defenderID);
        if (entry && entry->onLandApply())
            effect = &entry->onLand();
    } else if (const AttackEffect4Attacker* entry = _attackerEffects.Find(victim._attackerID)) {
        // A raider on a boat whose boat flag is off gets no knock, rather than the land one.
        if (isOnBoat && entry->onBoatApply())
            effect = &entry->onBoat();
        else if (!isOnBoat && entry->onLandApply())
            effect = &entry->onLand();
    }
    // Both parts point into this config, so the result must not outlive it.
    return {effect, _deadEffect};
}

} // namespace ostrabay

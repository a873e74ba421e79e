/*
 * Chooses the sound of a battle event and returns its audio key by value. The horn of a wave is
 * looked up by raider kind, while the other methods draw from a list afresh on each call, so two
 * calls in a row can give different keys. A caller that needs one sound twice has to keep the key.
 */
#include "data/audio/BattleSoundConfig.h"

#include "engine/core/Log.h"
#include "foundation/collections/RandomChoice.h"

namespace ostrabay {

std::string BattleSoundConfig::StartWaves(AttackerID attackerID) const {
    // Find gives a pointer, so a kind whose horn is an empty key returns here unlogged; only a
    // kind with no entry reaches the error.
    if (const std::string* horn = _startWaves.Find(attackerID))
        return *horn;
    Log::Error("BattleSoundConfig | StartWaves has no horn for {0}", attackerID);
    return {};
}

std::string BattleSoundConfig::TeamSelect() const {
    return NovikExtensions::NVRandomElement(_teamSelects);
}

std::string BattleSoundConfig::AreaSelect() const {
    return NovikExtensions::NVRandomElement(_areaSelects);
}

std::string BattleSoundConfig::LastHit() const {
    return NovikExtensions::NVRandomElement(_lastHits);
}

std::string BattleSoundConfig::EndGameHouseCoinShow() const {
    return NovikExtensions::NVRandomElement(_endGameHouseCoinShow);
}

} // namespace ostrabay

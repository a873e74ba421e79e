/*
 * Resolves a troop or a tutorial speaker to its sounds. GetTroop picks one of three maps from the
 * Classify and leaves the search to SoundsOf, which logs a missing id and falls back to a silent
 * set, so callers get a usable reference either way.
 */
#include "data/audio/TroopsSoundConfig.h"

#include "engine/core/Log.h"
#include "foundation/collections/RandomChoice.h"

namespace ostrabay {

namespace {

template <class Map, class Id>
const TroopSoundConfig& SoundsOf(const Map& sounds, Id id, std::string_view group) {
    // Static because the function returns a reference, which must outlive the call. The second
    // pair of braces replaces the default list of two empty keys with an empty list.
    static const TroopSoundConfig silence{{}, {}, {}, {}};
    if (const TroopSoundConfig* found = sounds.Find(id))
        return *found;
    Log::Error("TroopsSoundConfig | {0} has no sounds for {1}", group, id);
    return silence;
}

} // namespace

std::string TroopSoundConfig::Attack() const {
    // The check keeps an empty list, such as that of the silent set, away from the random draw. A
    // list left at its default has two empty keys and goes through the draw, which is silence as
    // well.
    return _attack.empty() ? std::string() : NovikExtensions::NVRandomElement(_attack);
}

const TroopSoundConfig& TroopsSoundConfig::GetTroop(const Classify& classify) const {
    if (!classify.IsDefense())
        return SoundsOf(_attackers, classify._attackerID, "_attackers");
    // A commander and its soldiers carry the same _commanderID, so this flag alone decides between
    // the two maps: for SwordA, true reads _commanders and false reads _defenders.
    if (classify._isCommander)
        return SoundsOf(_commanders, classify._commanderID, "_commanders");
    return SoundsOf(_defenders, classify._commanderID, "_defenders");
}

std::string TroopsSoundConfig::GetTutorialChar(TutorialCharID charID) const {
    if (const std::string* voice = _tutorialChars.Find(charID))
        return *voice;
    Log::Error("TroopsSoundConfig | no voice for {0}", charID);
    return {};
}

} // namespace ostrabay

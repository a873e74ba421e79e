/*
 * Finds the knock that one troop deals to another and caches it by attacker, victim and kind of
 * hit. The overload for two troops picks the direction from the attacker's side, and the overloads
 * for IDs search the rows through Lookup. A null result means no knock, either because the row has
 * none or because there is no row.
 */
#include "data/troops/TroopAttackEffectCSV.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

namespace {

// The returned pointer refers into the cache. Inserting into a std::map does not move its
// elements, so the pointer survives later look-ups.
template <class Key, class Match, class From, class To>
const AttackEffectUnit* Lookup(std::map<Key, std::optional<AttackEffectUnit>>& cache,
                               const std::vector<TroopAttackEffectRowCSV>& rows, const Key& key, Match match, From from,
                               To to, bool isNormalOrCrit) {
    // A cached empty optional is a valid answer: the row exists but has no knock. It returns null
    // without searching or logging again.
    if (const auto cached = cache.find(key); cached != cache.end())
        return cached->second ? &*cached->second : nullptr;
    const auto row = std::ranges::find_if(rows, match);
    if (row == rows.end()) {
        Log::Error("Not found TroopAttackEffectCSV for {0} to P{1}", from, to);
        // A missing row is not cached, so each further call for the pair searches and logs again.
        return nullptr;
    }
    // The assignment returns a reference to the element in the map, so `unit` refers to the cached
    // value, not to a temporary.
    const std::optional<AttackEffectUnit>& unit = cache[key] = row->ToAttackEffectUnit(isNormalOrCrit);
    return unit ? &*unit : nullptr;
}

} // namespace

// True selects the normal columns and false the Crit ones.
std::optional<AttackEffectUnit> TroopAttackEffectRowCSV::ToAttackEffectUnit(bool isNormalOrCrit) const {
    const float force = isNormalOrCrit ? Force : CritForce;
    const float stun = isNormalOrCrit ? StunDuration : CritStunDuration;
    const float fly = isNormalOrCrit ? FlyAlpha : CritFlyAlpha;
    // The angle alone does not make an effect: with no force and no stun, FlyAlpha is ignored.
    if (force == 0 && stun == 0)
        return std::nullopt;
    // Stun takes precedence over flight. Force 5, stun 1 and angle 15 give PushBackStun, with the
    // angle still stored; the same without stun gives FlyBack.
    const AttackEffectType type = stun != 0  ? AttackEffectType::PushBackStun
                                  : fly != 0 ? AttackEffectType::FlyBack
                                             : AttackEffectType::PushBack;
    return AttackEffectUnit(type, force, stun, fly);
}

const AttackEffectUnit* TroopAttackEffectCSV::GetEffect(const Classify& attackingTroop, const Classify& victimTroop,
                                                        bool isNormalOrCrit) {
    // Expects troops of opposite sides, as it reads only the attacker ID of the victim here and
    // only its commander ID below. A defending soldier uses the rows of the commander it carries.
    if (attackingTroop.IsDefense())
        return GetEffect(attackingTroop._commanderID, victimTroop._attackerID, isNormalOrCrit);
    return GetEffect(attackingTroop._attackerID, victimTroop._commanderID, isNormalOrCrit);
}

const AttackEffectUnit* TroopAttackEffectCSV::GetEffect(CommanderID fromDefenderID, AttackerID toAttackerID,
                                                        bool isNormalOrCrit) {
    // The kind of hit is in the cache key but not in the row match, since one row supplies both
    // the normal and the critical effect.
    return Lookup(
        _fromDefenders, _rows, std::make_tuple(fromDefenderID, toAttackerID, isNormalOrCrit),
        [&](const TroopAttackEffectRowCSV& row) {
            return row.FromDefenderID == fromDefenderID && row.ToAttackerID == toAttackerID;
        },
        fromDefenderID, toAttackerID, isNormalOrCrit);
}

const AttackEffectUnit* TroopAttackEffectCSV::GetEffect(AttackerID fromAttackerID, CommanderID toDefenderID,
                                                        bool isNormalOrCrit) {
    // Uses a cache of its own, because the key's ID types are in the opposite order.
    return Lookup(
        _fromAttackers, _rows, std::make_tuple(fromAttackerID, toDefenderID, isNormalOrCrit),
        [&](const TroopAttackEffectRowCSV& row) {
            return row.FromAttackerID == fromAttackerID && row.ToDefenderID == toDefenderID;
        },
        fromAttackerID, toDefenderID, isNormalOrCrit);
}

} // namespace ostrabay

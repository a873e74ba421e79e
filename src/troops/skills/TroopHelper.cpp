/*
 * Compares two troops by side first and then by the one id that counts on that side; a null second
 * troop never matches.
 */
#include "troops/skills/TroopHelper.h"

#include "troops/troop/Troop.h"

namespace ostrabay {

bool TroopHelper::IsSameID(const Troop& troop, const Troop* other) {
    if (!other || other->classify()._sideID != troop.classify()._sideID)
        return false;
    return troop.classify().IsDefense() ? other->classify()._defenderID == troop.classify()._defenderID
                                        : other->classify()._attackerID == troop.classify()._attackerID;
}

} // namespace ostrabay

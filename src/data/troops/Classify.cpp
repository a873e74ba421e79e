/*
 * Answers questions about a troop's kind from its class and ID fields, using fixed lists of
 * enumerators.
 */
#include "data/troops/Classify.h"

#include <algorithm>
#include <array>

namespace ostrabay {

// Tests both sides' fields without asking _sideID, so the field of the side a troop is not on must
// not hold one of these values.
bool Classify::IsArcher() const {
    return _defenderID == DefenderClassID::Bow || _defenderID == DefenderClassID::Mage ||
           _attackerClassID == AttackerClassID::Archer || _attackerClassID == AttackerClassID::BruteArcher ||
           _attackerClassID == AttackerClassID::Ambusher || _attackerClassID == AttackerClassID::CyclopRange;
}

bool Classify::IsCyclop() const {
    return _attackerClassID == AttackerClassID::CyclopRange || _attackerClassID == AttackerClassID::CyclopMelee;
}

bool Classify::NVIsBoss(AttackerID attackerID) {
    // A new boss has to be added here; its name alone does not make it one.
    constexpr std::array Bosses{AttackerID::E1_BruteA,       AttackerID::B1_DualWielderA, AttackerID::E2_BruteArcherA,
                                AttackerID::B2_BruteArcherA, AttackerID::E3_BruteA,       AttackerID::B3_BruteA,
                                AttackerID::BD_BruteA,       AttackerID::BD_BruteB,       AttackerID::BD_BruteC};
    return std::ranges::find(Bosses, attackerID) != Bosses.end();
}

bool Classify::NVIsElite(AttackerID attackerID) {
    // Elites are a subset of the bosses: E1_BruteA passes both tests, while B1_DualWielderA is
    // only a boss. Renaming an enumerator can therefore change the result.
    return NVIsBoss(attackerID) && EnumName(attackerID).starts_with('E');
}

} // namespace ostrabay

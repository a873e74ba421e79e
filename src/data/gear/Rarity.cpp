/*
 * Turns a rarity and its stars into one grade, by adding the stars to the number of the rarity's
 * first grade.
 */
#include "data/gear/Rarity.h"

#include "engine/core/Format.h"

#include <stdexcept>

namespace ostrabay {

RarityEditor Rarity::rarityEditor() const {
    // Legendary starts at 6, so with 2 stars it gives 6 + 2 = 8.
    int first = 0; // The grade of the rarity's first step.
    switch (_rarityID) {
    case RarityID::Common: first = 0; break;
    case RarityID::Great: first = 1; break;
    case RarityID::Rare: first = 2; break;
    case RarityID::Epic: first = 3; break;
    case RarityID::Legendary: first = 6; break;
    case RarityID::Mythic: first = 10; break;
    default: throw std::logic_error("Rarity: no grade for rarity " + EnumName(_rarityID));
    }
    // The stars must stay within the rarity's own steps: Epic with 3 would give 6, Legendary's
    // first grade.
    return static_cast<RarityEditor>(first + _nStar);
}

std::string Rarity::ToString() const {
    return Format("Rarity: {0}, {1} stars", EnumName(_rarityID), _nStar);
}

} // namespace ostrabay

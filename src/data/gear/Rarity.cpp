#include "data/gear/Rarity.h"

namespace ostrabay {

RarityEditor Rarity::rarityEditor() const {
    int first = 0; // The grade of the rarity's first step.
    switch (rarityID) {
    case RarityID::Common: first = 0; break;
    case RarityID::Great: first = 1; break;
    case RarityID::Rare: first = 2; break;
    case RarityID::Epic: first = 3; break;
    case RarityID::Legendary: first = 6; break;
    case RarityID::Mythic: first = 10; break;
    }
    return static_cast<RarityEditor>(first + nStar);
}

} // namespace ostrabay

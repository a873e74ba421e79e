// A gear's rarity with its stars, and the grade that the two make together. Never changed once made: a gear that
// changes rarity gets a new one.
#pragma once

#include "data/ids/RarityID.h"
#include "engine/core/Fields.h"

#include <string>

namespace ostrabay {

class Rarity {
public:
    Rarity() = default;
    Rarity(RarityID rarityID, int nStar) : _rarityID(rarityID), _nStar(nStar) {}

    RarityID rarityID() const { return _rarityID; }
    int nStar() const { return _nStar; }
    // Legendary with 2 stars is Legendary_2. Throws std::logic_error for an undeclared rarity.
    RarityEditor rarityEditor() const;
    // Only Mythic with 4 stars.
    bool IsMaxRarity() const { return _rarityID == RarityID::Mythic && _nStar == 4; }

    bool operator==(const Rarity&) const = default;
    // "Rarity: Epic, 2 stars".
    std::string ToString() const;

private:
    RarityID _rarityID = RarityID::Common;
    int _nStar = 0;

    FIELDS(Rarity, _rarityID, _nStar)
};

} // namespace ostrabay

// A gear's rarity with its stars, and the grade that the two make together.
#pragma once

#include "data/ids/RarityID.h"
#include "engine/core/Fields.h"

namespace ostrabay {

struct Rarity {
    RarityID rarityID = RarityID::Common;
    int nStar = 0;

    // Legendary with 2 stars is Legendary_2.
    RarityEditor rarityEditor() const;

    FIELDS(Rarity, rarityID, nStar)
};

} // namespace ostrabay

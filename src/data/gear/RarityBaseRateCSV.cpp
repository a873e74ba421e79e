/*
 * Looks up the multipliers of a gear grade. The public rate getters differ only in the member
 * pointer that they hand to Rate, which finds the row and reads that field.
 */
#include "data/gear/RarityBaseRateCSV.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

// Compares the combined grade, so stars matter as well as rarity; if a grade has two rows, the
// first wins.
const RarityBaseRateRowCSV* RarityBaseRateCSV::GetRow(Rarity rarity) const {
    const auto found = std::ranges::find(_rows, rarity.rarityEditor(), &RarityBaseRateRowCSV::rarity);
    return found == _rows.end() ? nullptr : &*found;
}

float RarityBaseRateCSV::Rate(Rarity rarity, float RarityBaseRateRowCSV::* rate) const {
    if (const RarityBaseRateRowCSV* row = GetRow(rarity))
        return row->*rate;
    // The log entry tells a missing row from a row whose rate really is 0.
    Log::Error("RarityBaseRateCSV | no row for the grade {0}", rarity.rarityEditor());
    return 0;
}

float RarityBaseRateCSV::GetRateMain(Rarity rarity) const {
    return Rate(rarity, &RarityBaseRateRowCSV::RateMain);
}

float RarityBaseRateCSV::GetRateSub(Rarity rarity) const {
    return Rate(rarity, &RarityBaseRateRowCSV::RateSub);
}

float RarityBaseRateCSV::GetUpgradeRateMain(Rarity rarity) const {
    return Rate(rarity, &RarityBaseRateRowCSV::UpgradeRateMain);
}

float RarityBaseRateCSV::GetUpgradeRateSub(Rarity rarity) const {
    return Rate(rarity, &RarityBaseRateRowCSV::UpgradeRateSub);
}

} // namespace ostrabay

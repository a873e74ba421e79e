// The four multipliers of each gear grade: of the main and sub stats' base values and of their changes per level.
#pragma once

#include "data/gear/Rarity.h"
#include "foundation/csv/BaseCSV.h"

namespace ostrabay {

struct RarityBaseRateRowCSV : BaseRowCSV {
    RarityEditor rarity = RarityEditor::Common_0;
    float RateMain = 0;
    float RateSub = 0;
    float UpgradeRateMain = 0;
    float UpgradeRateSub = 0;

    FIELDS(RarityBaseRateRowCSV, rarity, RateMain, RateSub, UpgradeRateMain, UpgradeRateSub)
    static constexpr CsvColumn CsvColumns[] = {{"rarity", "Rarity"},
                                               {"RateMain", "Rate Main"},
                                               {"RateSub", "Rate Sub"},
                                               {"UpgradeRateMain", "Upgrade Rate Main"},
                                               {"UpgradeRateSub", "Upgrade Rate Sub"}};
};

class RarityBaseRateCSV : public BaseCSV<RarityBaseRateRowCSV> {
public:
    // Null for a grade without a row.
    const RarityBaseRateRowCSV* GetRow(Rarity rarity) const;
    // 0, logged, for a grade without a row.
    float GetRateMain(Rarity rarity) const;
    float GetRateSub(Rarity rarity) const;
    float GetUpgradeRateMain(Rarity rarity) const;
    float GetUpgradeRateSub(Rarity rarity) const;

private:
    float Rate(Rarity rarity, float RarityBaseRateRowCSV::* rate) const;
};

} // namespace ostrabay

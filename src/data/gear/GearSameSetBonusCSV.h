// The bonuses for wearing several pieces of one set, step by step.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/StatID.h"
#include "foundation/csv/BaseCSV.h"

#include <vector>

namespace ostrabay {

struct GearSameSetBonusRowCSV : BaseRowCSV {
    DefenderClassID defenderClassID{};
    std::string setID;
    int numberSameGear = 0; // Pieces of the set that must be worn.
    StatID statID = StatID::Attack;
    bool isPercent = false; // Applied as an indirect percentage, else as an indirect addition.
    float statValue = 0;

    FIELDS(GearSameSetBonusRowCSV, defenderClassID, setID, numberSameGear, statID, isPercent, statValue)
    static constexpr CsvColumn CsvColumns[] = {{"defenderClassID", "Defender Class ID"},
                                               {"setID", "Set ID"},
                                               {"numberSameGear", "Number Same Gear"},
                                               {"statID", "Stat ID"},
                                               {"isPercent", "Is Percent"},
                                               {"statValue", "Stat Value"}};
};

class GearSameSetBonusCSV : public BaseCSV<GearSameSetBonusRowCSV> {
public:
    // Every step reached with that many pieces, in file order.
    std::vector<const GearSameSetBonusRowCSV*> GetBonus(DefenderClassID classID, const std::string& setID,
                                                        int nSameGear) const;
};

} // namespace ostrabay

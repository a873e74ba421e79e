/*
 * Gathers the set bonuses that a number of worn pieces has reached; lower steps stay included, so
 * 4 pieces give the rows for 2 and for 4.
 */
#include "data/gear/GearSameSetBonusCSV.h"

namespace ostrabay {

std::vector<const GearSameSetBonusRowCSV*>
GearSameSetBonusCSV::GetBonus(DefenderClassID classID, const std::string& setID, int nSameGear) const {
    std::vector<const GearSameSetBonusRowCSV*> steps;
    for (const GearSameSetBonusRowCSV& row : _rows)
        if (row.defenderClassID == classID && row.setID == setID && row.numberSameGear <= nSameGear)
            steps.push_back(&row);
    return steps;
}

} // namespace ostrabay

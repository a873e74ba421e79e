// How a floor spreads its class damage modifiers over the five defender classes: each row says how many classes get
// each kind, and the floor number picks which.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "foundation/csv/BaseCSV.h"

#include <vector>

namespace ostrabay::Roguelike {

ENUM(FloorClassStatBonusID, DmgIncreaseHigh = 0, DmgIncreaseLow = 1, DmgDecreaseHigh = 2, DmgDecreaseLow = 3);

struct FloorClassStatBonusRowCSV : BaseRowCSV {
    int Floor = 0;
    int DmgIncreaseHigh = 0, DmgIncreaseLow = 0, DmgDecreaseHigh = 0, DmgDecreaseLow = 0; // Classes of each kind.

    FIELDS(FloorClassStatBonusRowCSV, Floor, DmgIncreaseHigh, DmgIncreaseLow, DmgDecreaseHigh, DmgDecreaseLow)
};

class FloorClassStatBonusCSV : public BaseCSV<FloorClassStatBonusRowCSV> {
public:
    // By the class's position (Sword 0 to Mage 4); a floor past the table takes the last row. Empty, logged, for a row
    // that names more than five classes or an empty table.
    std::vector<float> GetDamageBonus(const OrderedMap<FloorClassStatBonusID, float>& values, int thFloor) const;
    float GetDamageBonus(const OrderedMap<FloorClassStatBonusID, float>& values, DefenderClassID classID,
                         int thFloor) const;
};

} // namespace ostrabay::Roguelike

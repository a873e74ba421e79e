// The gear items: each one's set, the class that wears it and its slot.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/GearClassID.h"
#include "foundation/csv/BaseCSV.h"

namespace ostrabay {

struct GearItemRowCSV : BaseRowCSV {
    std::string GearID; // As a saved gear stores it.
    std::string SetID;
    DefenderClassID defenderClassID{};
    GearClassID gearClassID = GearClassID::Weapon;

    FIELDS(GearItemRowCSV, GearID, SetID, defenderClassID, gearClassID)
    static constexpr CsvColumn CsvColumns[] = {
        {"GearID", "Gear ID"}, {"SetID", "Set ID"}, {"defenderClassID", "Class"}, {"gearClassID", "Type"}};
};

class GearItemCSV : public BaseCSV<GearItemRowCSV> {
public:
    // Null for an id that no row has.
    const GearItemRowCSV* GetGear(const std::string& gearID) const;
    const std::vector<GearItemRowCSV>& GetAllGear() const { return _rows; }
    // The rows that a draw may give: the table also names the material in a row of its own, which is no gear.
    std::vector<const GearItemRowCSV*> GetDrawableGear() const;
};

struct SlotUpgradeCostRowCSV : BaseRowCSV {
    int Level = 0;
    int GoldCost = 0;
    int BlueprintCost = 0;

    FIELDS(SlotUpgradeCostRowCSV, Level, GoldCost, BlueprintCost)
    static constexpr CsvColumn CsvColumns[] = {{"GoldCost", "Gold Cost"}, {"BlueprintCost", "Blueprint Cost"}};
};

// Parsed with the other gear tables; enhancement prices come from GearUpgradeConfig.
class SlotUpgradeCostCSV : public BaseCSV<SlotUpgradeCostRowCSV> {};

} // namespace ostrabay

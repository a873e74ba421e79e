/*
 * Finds gear rows by id and lists those a draw may give, scanning the table each time. The results
 * point into its rows, so they last only while those stay unchanged.
 */
#include "data/gear/GearItemCSV.h"

#include "data/Constant.h"

#include <algorithm>

namespace ostrabay {

const GearItemRowCSV* GearItemCSV::GetGear(const std::string& gearID) const {
    const auto found = std::ranges::find(_rows, gearID, &GearItemRowCSV::GearID);
    return found == _rows.end() ? nullptr : &*found;
}

std::vector<const GearItemRowCSV*> GearItemCSV::GetDrawableGear() const {
    std::vector<const GearItemRowCSV*> gears;
    for (const GearItemRowCSV& row : _rows)
        if (row.GearID != Constant::Gear::gearMaterialID)
            gears.push_back(&row);
    return gears;
}

} // namespace ostrabay

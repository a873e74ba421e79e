#include "data/gear/GearItemCSV.h"

#include <algorithm>

namespace ostrabay {

const GearItemRowCSV* GearItemCSV::GetGear(const std::string& gearID) const {
    const auto found = std::ranges::find(_rows, gearID, &GearItemRowCSV::GearID);
    return found == _rows.end() ? nullptr : &*found;
}

} // namespace ostrabay

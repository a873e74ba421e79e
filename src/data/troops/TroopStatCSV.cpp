/*
 * Finds a stat row by exact name; the pointer returned refers into `_rows`, not to a copy.
 */
#include "data/troops/TroopStatCSV.h"

#include <algorithm>

namespace ostrabay {

const TroopStatRowCSV* TroopStatCSV::Find(const std::string& name) const {
    const auto found = std::ranges::find(_rows, name, &TroopStatRowCSV::Name);
    return found == _rows.end() ? nullptr : &*found;
}

} // namespace ostrabay

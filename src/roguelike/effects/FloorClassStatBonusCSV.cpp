/*
 * Turns a floor's row into a flat list of bonuses, then deals them one by one to classes drawn
 * from a shrinking list, so no class gets two. The draw depends only on the floor number and the
 * row, so the same floor gives the same spread each time. The overload for one class builds the
 * whole spread and reads a single place from it.
 */
#include "roguelike/effects/FloorClassStatBonusCSV.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay::Roguelike {

std::vector<float> FloorClassStatBonusCSV::GetDamageBonus(const OrderedMap<FloorClassStatBonusID, float>& values,
                                                          int thFloor) const {
    if (_rows.empty()) {
        Log::Error("FloorClassStatBonusCSV | no rows");
        return {};
    }
    const auto found = std::ranges::find(_rows, thFloor, &FloorClassStatBonusRowCSV::Floor);
    // The floor must match exactly, so a gap inside the table also takes the last row.
    const FloorClassStatBonusRowCSV& row = found != _rows.end() ? *found : _rows.back();
    const auto valueOf = [&](FloorClassStatBonusID id) {
        const auto value = values.find(id);
        return value != values.end() ? value->second : 0.f;
    };
    std::vector<float> bonuses;
    const auto add = [&](int count, FloorClassStatBonusID id) {
        bonuses.insert(bonuses.end(), static_cast<size_t>(std::max(count, 0)), valueOf(id));
    };
    add(row.DmgIncreaseHigh, FloorClassStatBonusID::DmgIncreaseHigh);
    add(row.DmgIncreaseLow, FloorClassStatBonusID::DmgIncreaseLow);
    add(row.DmgDecreaseHigh, FloorClassStatBonusID::DmgDecreaseHigh);
    add(row.DmgDecreaseLow, FloorClassStatBonusID::DmgDecreaseLow);
    std::vector<DefenderClassID> classes(EnumValues<DefenderClassID>().begin(), EnumValues<DefenderClassID>().end());
    // This check also keeps the draw below from running out of classes, which would make the
    // modulo divide by zero.
    if (bonuses.size() > classes.size()) {
        Log::Error("Config fail! statsBonus count is {0}", static_cast<int>(bonuses.size()));
        return {};
    }
    std::vector<float> result(classes.size(), 0.f);
    const std::vector<DefenderClassID> all = classes;
    // With two bonuses on floor 7, the first goes to place 7 % 5 = 2. Places 0, 1, 3 and 4 remain,
    // and 7 % 4 = 3 picks place 4 for the second.
    for (const float bonus : bonuses) {
        const int left = static_cast<int>(classes.size());
        // Adding left before the second modulo keeps the index in range for a negative floor: -1
        // with five left gives 4.
        const DefenderClassID chosen = classes[static_cast<size_t>(((thFloor % left) + left) % left)];
        // The result is indexed by the full list, because places in the shrinking one shift after
        // each erase.
        result[static_cast<size_t>(std::ranges::find(all, chosen) - all.begin())] = bonus;
        std::erase(classes, chosen);
    }
    return result;
}

float FloorClassStatBonusCSV::GetDamageBonus(const OrderedMap<FloorClassStatBonusID, float>& values,
                                             DefenderClassID classID, int thFloor) const {
    const std::vector<float> bonuses = GetDamageBonus(values, thFloor);
    const auto classes = EnumValues<DefenderClassID>();
    const auto at = std::ranges::find(classes, classID);
    const auto index = static_cast<size_t>(at - classes.begin());
    return index < bonuses.size() ? bonuses[index] : 0.f;
}

} // namespace ostrabay::Roguelike

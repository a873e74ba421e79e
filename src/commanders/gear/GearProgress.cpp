/*
 * Builds a gear from its table row and rolls its sub affects. The constructor finds the slot class
 * through the gear id, takes the main affect from it and hands the class to the same roll that
 * later rerolls use.
 */
#include "commanders/gear/GearProgress.h"

#include "commanders/gear/GearHelper.h"
#include "data/Constant.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Format.h"
#include "foundation/collections/RandomDraw.h"

#include <algorithm>

namespace ostrabay {

GearProgress::GearProgress(std::string gearID, Rarity rarity, const std::vector<GearAffectID>&)
    : _gearID(std::move(gearID)), _rarity(rarity) {
    // A row is found only when a config is loaded, so `Tables()` can be used below without a null
    // test.
    const GearItemRowCSV* row = GearHelper::GetGearConfig(_gearID);
    if (!row)
        return; // Callers test the id first and report it.
    if (const auto main = GearHelper::Tables()->GearBaseStat().GetMainAffect(row->gearClassID))
        _affectMain = main->affect;
    ReCalculatorAffectSub(row->gearClassID);
}

bool GearProgress::IsMaterial() const {
    return _gearID == Constant::Gear::gearMaterialID;
}

void GearProgress::ReCalculatorAffectSub(GearClassID gearClassID) {
    // Cleared first, so without tables the gear ends up with no sub affects.
    _affectSubs.clear();
    const GearsConfig* tables = GearHelper::Tables();
    if (!tables)
        return;
    std::vector<GearAffectID> candidates;
    for (const auto& [affect, value] : tables->GearBaseStat().GetSubAffects(gearClassID))
        candidates.push_back(affect);
    // A class with fewer candidates than the rarity asks for gets all it has.
    const int count = GearHelper::GetSubAffectCount(_rarity.rarityID());
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto pick = static_cast<size_t>(RandomDraw::Index(static_cast<int>(candidates.size())));
        _affectSubs.push_back(candidates[pick]);
        // Removing each pick keeps the affects distinct: three rolls from five candidates draw
        // from 5, then 4, then 3.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

std::string GearProgress::ToString() const {
    return Format("Gear ID: {0}, {1}", _gearID, _rarity.ToString());
}

} // namespace ostrabay

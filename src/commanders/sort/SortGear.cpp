/*
 * Orders gear view-models by one composite key. The overload for saved gear looks up each
 * view-model in the registry and passes the list on to the other overload, which does the sorting,
 * so both give the same order.
 */
#include "commanders/sort/SortGear.h"

#include "commanders/gear/GearController.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/sort/StableSort.h"
#include "state/shortcut/Shortcut.h"

#include <string_view>
#include <tuple>

namespace ostrabay {

std::vector<GearItemController*> SortGear::Sorted(const std::vector<std::shared_ptr<GearProgress>>& gearProgresses) {
    GearController& registry = Shortcut::Gear();
    std::vector<GearItemController*> models;
    for (const std::shared_ptr<GearProgress>& gear : gearProgresses)
        if (GearItemController* model = registry.GetGear(gear->IDSave()))
            models.push_back(model);
    return Sorted(std::move(models));
}

std::vector<GearItemController*> SortGear::Sorted(std::vector<GearItemController*> gears) {
    // Must come before the sort, whose comparison dereferences every pointer.
    std::erase(gears, nullptr);
    StableSort(gears, [](const GearItemController* a, const GearItemController* b) {
        const Rarity& ra = a->UserData()->rarity();
        const Rarity& rb = b->UserData()->rarity();
        // Higher rarity and stars first, then class and id ascending.
        const auto key = [](const GearItemController* gear, const Rarity& rarity) {
            // Tuples compare field by field in ascending order, so rarity and stars are negated to
            // put the highest first: 5 stars become -5, which precedes -3. Class and id count only
            // when both are equal.
            return std::tuple(-static_cast<int>(rarity.rarityID()), -rarity.nStar(), static_cast<int>(gear->ClassID()),
                              std::string_view(gear->GearId()));
        };
        return key(a, ra) < key(b, rb);
    });
    return gears;
}

} // namespace ostrabay

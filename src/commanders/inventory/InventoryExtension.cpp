/*
 * Builds the item list of one inventory page by reading the save, without changing it here.
 * GetItemInventory picks a builder by page: two of them need just the inventory, while the gear
 * page takes the whole save because worn gear is held by the teams. The consumables page walks all
 * reward kinds, drops those that IsSkipped names and expands the rest through SubIds. Card and
 * consumable entries appear only with an amount above zero.
 */
#include "commanders/inventory/InventoryExtension.h"

#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/sort/SortGear.h"
#include "data/Constant.h"
#include "data/ids/GachaType.h"
#include "data/ids/GearClassID.h"
#include "data/ids/RarityID.h"
#include "state/progress/Formation.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"

namespace ostrabay::InventoryExtension {

namespace {

// The order is that of Constant::CommanderUnlock, and a commander outside that list does not
// appear even if cards of it are owned.
std::vector<BaseItem> Commanders(Inventory& inventory) {
    std::vector<BaseItem> items;
    for (const CommanderID id : Constant::CommanderUnlock)
        if (const int owned = inventory.GetCommanderCard(id); owned > 0)
            items.emplace_back(RewardID::CommanderCard, owned, static_cast<int>(id));
    return items;
}

std::vector<BaseItem> Gears(ProgressData& data) {
    std::vector<std::shared_ptr<GearProgress>> gears(data.inventory().Gears().begin(), data.inventory().Gears().end());
    // Adds the gear worn by every team to the copied bag list, so that the sort below ranks both
    // together instead of listing worn gear last. Empty slots give null and are passed over.
    for (const ProgressTeam& team : data.formation().teams())
        for (int slot = 0; slot < 4; ++slot)
            if (std::shared_ptr<GearProgress> worn = team.GetGear(slot))
                gears.push_back(std::move(worn));
    std::vector<BaseItem> items;
    for (const GearItemController* gear : SortGear::Sorted(gears))
        items.push_back(gear->Data());
    return items;
}

// The kinds that are no consumables: kept elsewhere, spent at once or shown by the top bar.
bool IsSkipped(RewardID kind) {
    // The switch names what is left out, so a newly declared kind falls to the default and shows
    // up among the consumables once some of it is owned.
    switch (kind) {
    case RewardID::Item:
    case RewardID::Commander:
    case RewardID::DungeonKey:
    case RewardID::RemoveAds:
    case RewardID::CommanderCard:
    case RewardID::Gear:
    case RewardID::ProcessPoint:
    case RewardID::Exp:
    case RewardID::Energy:
    case RewardID::Gem:
    case RewardID::Coin:
    case RewardID::BattlePassPoint:
    case RewardID::RandomEquipment:
    case RewardID::Random:
    case RewardID::RandomCommanderCard:
    case RewardID::FrameAvatar: return true;
    default: return false;
    }
}

// The sub-ids a kind is counted by, or none when it is counted once.
std::vector<int> SubIds(RewardID kind) {
    // Turns the values of whichever enum it is given into plain ints, so that kinds with different
    // id enums can share one return type.
    const auto ids = []<class E>(std::vector<E> values) {
        std::vector<int> out;
        for (const E value : values)
            out.push_back(static_cast<int>(value));
        return out;
    };
    // The enum chosen here must be the one the inventory counts that kind by, because its values
    // are passed to GetQuantity as ids. The default's empty list tells the caller to count the
    // kind once, under id 0.
    switch (kind) {
    case RewardID::Blueprints: return ids(EnumValues<GearClassID>());
    case RewardID::GachaKey: return ids(EnumValues<GachaType>());
    case RewardID::GearMaterial: return ids(EnumValues<RarityID>());
    case RewardID::HeroClassShard: return ids(EnumValues<DefenderClassID>());
    case RewardID::HeroShard: return ids(EnumValues<HeroRarityID>());
    default: return {};
    }
}

std::vector<BaseItem> Consumables(Inventory& inventory) {
    std::vector<BaseItem> items;
    // Both ways of counting go through here, so an amount of zero or less never makes an entry.
    const auto add = [&](RewardID kind, int id) {
        if (const int owned = inventory.GetQuantity(kind, id); owned > 0)
            items.emplace_back(kind, owned, id);
    };
    for (const RewardID kind : EnumValues<RewardID>()) {
        if (IsSkipped(kind))
            continue;
        const std::vector<int> subIds = SubIds(kind);
        // A kind without sub-ids is asked for once and the loop after it runs zero times. A kind
        // with sub-ids skips this line and yields up to one entry per id: amounts 4, 0 and 2 give
        // two entries.
        if (subIds.empty())
            add(kind, 0);
        for (const int id : subIds)
            add(kind, id);
    }
    return items;
}

} // namespace

std::vector<BaseItem> GetItemInventory(InventoryTabType tabSelected, ProgressData& progressData) {
    switch (tabSelected) {
    case InventoryTabType::Commander: return Commanders(progressData.inventory());
    case InventoryTabType::Gear: return Gears(progressData);
    case InventoryTabType::Consumables: return Consumables(progressData.inventory());
    }
    // Reached only by a value outside the declared pages, which can come from a cast.
    return {};
}

} // namespace ostrabay::InventoryExtension

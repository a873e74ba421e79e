/*
 * Reads and changes the stored amounts and the bag of gears. Amounts live in several places, and
 * GetQuantity picks the right one by reward kind. Gears are shared objects: a new one enters
 * through AddGear, which numbers it, while equipping and unequipping move a gear out of and into
 * the bag with its number unchanged. Spending checks the balance before it subtracts, and changes
 * to cards, blueprints and gears are reported through Progress::OnDataChanged.
 */
#include "state/progress/Inventory.h"

#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/Constant.h"
#include "data/items/BaseItem.h"
#include "engine/core/Log.h"
#include "foundation/collections/CollectionUtil.h"
#include "state/progress/Progress.h"

#include <algorithm>

namespace ostrabay {

void Inventory::RuntimeSetup() {
    NormalizeHelper::NormalizeEnumInt(_gearSlotBlueprints, 0);
    NormalizeHelper::NormalizeEnumInt(_commanderCards, 0);
    // Clears null entries, so that the bag holds real gears when other code starts to walk it.
    std::erase(_gears, nullptr);
    if (idGear <= 0)
        idGear = 1;
}

// The third parameter is unnamed and has no effect on the result. For energy the id is ignored
// too, as there is just one amount.
int Inventory::GetQuantity(RewardID rewardID, int id, int) {
    switch (rewardID) {
    case RewardID::CommanderCard: return GetCommanderCard(static_cast<CommanderID>(id));
    case RewardID::Blueprints: return GetGearSlotBlueprint(static_cast<GearClassID>(id));
    case RewardID::Energy: return energy;
    default: return GetInventoryUserData(rewardID).GetItems(id).value;
    }
}

int Inventory::GetQuantity(const BaseItem& item) {
    return GetQuantity(item.Type, item.Id);
}

int Inventory::GetGearSlotBlueprint(GearClassID id) const {
    // A missing entry reads as 0 and is not added by the lookup, which keeps this method const.
    const int* held = _gearSlotBlueprints.Find(id);
    return held ? *held : 0;
}

int Inventory::GetCommanderCard(CommanderID id) const {
    const int* held = _commanderCards.Find(id);
    return held ? *held : 0;
}

InventoryUserData& Inventory::GetInventoryUserData(RewardID rewardId) {
    return UserDataLookup::Get(_inventoryUserDatas, &InventoryUserData::rewardId, rewardId);
}

void Inventory::ResetItem(RewardID rewardID, int id, int) {
    GetInventoryUserData(rewardID).GetItems(id).value = 0;
}

void Inventory::OnEarnCommanderCard(CommanderID id, int amount) {
    if (amount <= 0) {
        Log::Error("Wallet on earn {0} fail!", EnumName(id));
        return;
    }
    if (int* held = _commanderCards.Find(id))
        *held += amount;
    Progress::OnDataChanged();
}

void Inventory::OnSpentCommanderCard(CommanderID id, int amount) {
    int* held = _commanderCards.Find(id);
    // All checks come before the subtraction, so the count cannot fall below 0: spending 6 of 5
    // cards is logged and leaves 5.
    if (amount <= 0 || !held || *held < amount) {
        Log::Error("Wallet on spent {0} fail!", EnumName(id));
        return;
    }
    *held -= amount;
    Progress::OnDataChanged();
}

void Inventory::OnEarnGearSlotBlueprint(GearClassID id, int amount) {
    if (amount <= 0) {
        Log::Error("Wallet on earn {0} fail!", EnumName(id));
        return;
    }
    _gearSlotBlueprints[id] += amount;
    Progress::OnDataChanged();
}

void Inventory::OnSpentGearSlotBlueprint(GearClassID id, int amount) {
    int* held = _gearSlotBlueprints.Find(id);
    if (amount <= 0 || !held || *held < amount) {
        Log::Error("Wallet on spent {0} fail!", EnumName(id));
        return;
    }
    *held -= amount;
    Progress::OnDataChanged();
}

bool Inventory::OnEarn(const std::shared_ptr<GearProgress>& gear) {
    // The null test has to come first, because GearID is read through the pointer; the log call
    // guards against null again for the same reason.
    if (!gear || !GearHelper::GetGearConfig(gear->GearID())) {
        Log::Error("Gear {0} not found!", gear ? gear->GearID() : std::string());
        return false;
    }
    AddGear(gear);
    Progress::OnDataChanged();
    return true;
}

void Inventory::AddGear(const std::shared_ptr<GearProgress>& gear) {
    // idGear is raised before it is given out, so it is always the last id used: after 7 the gear
    // gets 8 and idGear stays at 8.
    gear->SetIDSave(++idGear);
    _gears.push_back(gear);
}

void Inventory::RemoveGear(const std::shared_ptr<GearProgress>& gear) {
    // Compares pointers, not save ids, so the caller must pass the very object in the bag; an
    // equal copy removes nothing.
    std::erase(_gears, gear);
}

void Inventory::OnMergeSuccess(const std::unordered_set<std::shared_ptr<GearProgress>>& inputGears,
                               const std::shared_ptr<GearProgress>& outputGear) {
    // The inputs leave in one pass over the bag, matched by pointer, before the merged gear is
    // added under a new save id.
    std::erase_if(_gears, [&](const auto& gear) { return inputGears.contains(gear); });
    AddGear(outputGear);
    Progress::OnDataChanged();
}

void Inventory::OnUnmergeSuccess(const std::shared_ptr<GearProgress>& inputGear,
                                 const std::vector<std::shared_ptr<GearProgress>>& outputGears) {
    RemoveGear(inputGear);
    // Each output is a new gear: it takes the next save id, so that ids stay unique.
    for (const std::shared_ptr<GearProgress>& gear : outputGears)
        AddGear(gear);
    Progress::OnDataChanged();
}

void Inventory::OnEquipGear(const std::shared_ptr<GearProgress>& gear) {
    // The bag gives up its share of the gear, so whoever equips it must hold a pointer of its own
    // to keep it alive.
    RemoveGear(gear);
    Progress::OnDataChanged();
}

void Inventory::OnUnEquipGear(const std::shared_ptr<GearProgress>& gear) {
    // Goes round AddGear on purpose: the gear already has a save id, and a second one would change
    // its identity.
    _gears.push_back(gear);
    Progress::OnDataChanged();
}

bool Inventory::CanResetData() const {
    return resetData != Constant::ResetData;
}

void Inventory::ResetData() {
    // Makes CanResetData false until Constant::ResetData changes. Nothing is reported to Progress
    // here.
    resetData = Constant::ResetData;
}

} // namespace ostrabay

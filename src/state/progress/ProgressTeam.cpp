/*
 * Manages one team: its commander's level and the gear in its slots. `ProgressTeam` checks the
 * gear and picks the slot, the slot takes or releases it and tells the live inventory, and the
 * team then saves through `SaveTeam`, which also posts the stat change. `RuntimeSetup` must run
 * before slots are used, as it creates the missing ones.
 */
#include "state/progress/ProgressTeam.h"

#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearItemCSV.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Log.h"
#include "foundation/collections/Cloning.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "troops/stats/TeamsStatV2.h"

namespace ostrabay {

namespace {

// Null while no progress is live; a slot then changes without telling an inventory.
Inventory* LiveInventory() {
    ProgressData* data = Progress::data();
    return data ? &data->inventory() : nullptr;
}

} // namespace

const std::shared_ptr<GearProgress>& ProgressTeamSlot::Gear() const {
    // Static because the method returns a reference, which needs an empty pointer that outlives
    // the call.
    static const std::shared_ptr<GearProgress> none;
    return _hasGear ? _gear : none;
}

void ProgressTeamSlot::EquipGear(const std::shared_ptr<GearProgress>& gear) {
    // A filled slot keeps its gear, so a swap has to call `UnEquipGear` first.
    if (_hasGear) {
        Log::Info("Currenty has gear");
        return;
    }
    _gear = gear;
    _hasGear = true;
    if (Inventory* inventory = LiveInventory())
        inventory->OnEquipGear(gear);
}

std::shared_ptr<GearProgress> ProgressTeamSlot::UnEquipGear() {
    if (!_hasGear) {
        Log::Error("Currenty not have gear");
        return nullptr;
    }
    std::shared_ptr<GearProgress> gear = std::move(_gear);
    // The slot is emptied before the inventory hears of it, so anything that looks at the slot
    // from there finds no gear.
    _gear.reset();
    _hasGear = false;
    if (Inventory* inventory = LiveInventory())
        inventory->OnUnEquipGear(gear);
    return gear;
}

ProgressTeam::ProgressTeam(int teamID, CommanderID commanderID, int commanderLevel)
    : _id(teamID), _commanderID(commanderID), _commanderLevel(commanderLevel), isNewHero(true) {
    RuntimeSetup();
}

void ProgressTeamSlot::RuntimeSetup() {
    // A flag without gear behind it counts as an empty slot; otherwise `Gear` would hand out null
    // for a slot that claims to be filled.
    _hasGear = _hasGear && _gear;
}

void ProgressTeam::RuntimeSetup() {
    if (_commanderLevel < 1) {
        Log::Error("ProgressTeam | team {0} at level {1}, level 1 set", _id, _commanderLevel);
        _commanderLevel = 1;
    }
    // Only adds slots: a list longer than the constant keeps its extra ones with their gear.
    while (_slots.size() < static_cast<size_t>(Constant::maxSlotInCommander))
        _slots.emplace_back();
    for (ProgressTeamSlot& slot : _slots)
        slot.RuntimeSetup();
}

DefenderClassID ProgressTeam::classID() const {
    return CommanderExts::ToClassID(_commanderID);
}

void ProgressTeam::SaveTeam() const {
    // The event carries the team's id, so listeners can tell whose stats changed.
    Progress::OnDataChanged(EventID::TeamStatChange, _id);
}

void ProgressTeam::SetCommanderLevel(int level) {
    _commanderLevel = level;
    SaveTeam();
}

void ProgressTeam::LevelUpCommander() {
    ++_commanderLevel;
    SaveTeam();
}

void ProgressTeam::CheatSetLevelCommander(int level) {
    const GameConfig* config = Progress::config();
    // The top level comes from the config's tables, so without a config no level is accepted.
    if (!config || level < 1 || level > config->UpgradesV2().GetCommanderMaxLevelCanReach())
        return;
    _commanderLevel = level;
    SaveTeam();
}

std::shared_ptr<GearProgress> ProgressTeam::GetGear(int iSlot) const {
    if (iSlot < 0 || iSlot >= static_cast<int>(_slots.size()))
        return nullptr;
    return _slots[static_cast<size_t>(iSlot)].Gear();
}

void ProgressTeam::EquipGear(const std::shared_ptr<GearProgress>& gear) {
    const GearItemRowCSV* row = gear ? GearHelper::GetGearConfig(gear->GearID()) : nullptr;
    // Null gear and gear without a table row end here too, not just gear of another class.
    if (!row || row->defenderClassID != classID()) {
        Log::Error("Can only equip to same class!");
        return;
    }
    // The gear's class is its slot: the index of `gearClassID` picks the place, so a team holds at
    // most one piece of each class.
    const int slot = EnumIndex(row->gearClassID);
    if (slot < 0 || slot >= static_cast<int>(_slots.size()))
        return;
    _slots[static_cast<size_t>(slot)].EquipGear(gear);
    SaveTeam();
}

std::shared_ptr<GearProgress> ProgressTeam::UnEquipGear(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= Constant::maxSlotInCommander || slotIndex >= static_cast<int>(_slots.size())) {
        Log::Error("Cant find slot {0}", slotIndex);
        return nullptr;
    }
    ProgressTeamSlot& slot = _slots[static_cast<size_t>(slotIndex)];
    std::shared_ptr<GearProgress> gear = slot.HasGear() ? slot.UnEquipGear() : nullptr;
    // Runs for an empty slot as well, which returns null but still saves and posts the event.
    SaveTeam();
    return gear;
}

int ProgressTeam::GetIndexSlot(const GearProgress* gear) const {
    // Compares addresses, so another object with the same gear id is not found. Null gives -1,
    // although empty slots hold null too.
    for (size_t i = 0; i < _slots.size(); ++i)
        if (gear && _slots[i].Gear().get() == gear)
            return static_cast<int>(i);
    return -1;
}

TeamStatV2* ProgressTeam::StatV2() const {
    return TeamsStatV2::GetRuntimeStat(_id);
}

ProgressTeam ProgressTeam::CloneTemporaryTemp(const ProgressTeam& baseTeam, int newTemporaryTeamID) {
    ProgressTeam copy = CloneUtil::JsonDeepClone(baseTeam);
    // `StatV2` looks stats up by id, so a copy left with the base team's id would get that team's
    // stats.
    copy._id = newTemporaryTeamID;
    return copy;
}

} // namespace ostrabay

/*
 * Keeps the view-models of saved gears and of commanders, creating them on demand and handing out
 * references that the registry owns. Install replaces the registry, fills it from the save and
 * hooks it to the wallet and item views. Gears are found through the bag first and the formation's
 * slots second. The merge badge works in two steps: UpgradeCanMerge computes the flags on the
 * view-models, and CanShowNotiCanMerge reads them; the equip badge is worked out anew at each
 * call.
 */
#include "commanders/gear/GearController.h"

#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/gear/GearItemCSV.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Shared.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "ui/items/ItemViews.h"

namespace ostrabay {

// Destroys the view-models along with the registry, so pointers and references obtained from it
// must not be used afterwards.
void GearController::Reset() {
    Shared<std::unique_ptr<GearController>>().reset();
}

GearController& GearController::Install() {
    // Dropping the old registry first makes the next access start with empty maps, so Initialize
    // binds the gears of the present save.
    Reset();
    GearController& registry = Shortcut::Gear();
    registry.Initialize();
    WalletServices& services = Shared<WalletServices>();
    // The callbacks look the registry up at each call instead of capturing it, which keeps them
    // valid after a later Reset.
    services.refreshCommander = [](CommanderID commanderID) { Shortcut::Gear().RefreshCommander(commanderID); };
    services.resetCanMerge = [] { Shortcut::Gear().ResetCanMerge(); };
    ItemViews::Register(RewardID::Commander, TemplateKey{"ui/commanders/items/Commander"});
    ItemViews::Register(RewardID::CommanderCard, TemplateKey{"ui/commanders/items/CommanderCard"});
    ItemViews::Register(RewardID::Gear, TemplateKey{"ui/commanders/items/Gear"});
    ItemViews::Register(RewardID::GearMaterial, TemplateKey{"ui/commanders/items/GearMaterial"});
    services.trackGearEarn = [](const BaseItem& gear, const std::string& source) {
        if (const GearItemController* model = Shortcut::Gear().GetGear(gear))
            model->TrackingEarn(source);
    };
    return registry;
}

// The same object gets new data, so references to it that others hold stay valid.
void GearController::RefreshCommander(CommanderID commanderID) {
    if (std::unique_ptr<CommanderController>* cached = _commanders.Find(commanderID); cached && *cached)
        (*cached)->SetData(commanderID);
}

std::vector<std::shared_ptr<GearProgress>> GearController::AllGears() {
    std::vector<std::shared_ptr<GearProgress>> gears;
    ProgressData* data = Progress::data();
    if (!data)
        return gears;
    // The list holds its own shared pointers, so a caller can walk it while the bag or a slot
    // changes.
    gears.assign(data->inventory().Gears().begin(), data->inventory().Gears().end());
    for (const ProgressTeam& team : data->formation().teams())
        for (const ProgressTeamSlot& slot : team.Slots())
            if (slot.Gear())
                gears.push_back(slot.Gear());
    return gears;
}

// Assigning over an existing entry would destroy the view-model others may point to. Both callers
// therefore look in _gears before they bind.
GearItemController& GearController::Bind(const std::shared_ptr<GearProgress>& gear) {
    auto made = std::make_unique<GearItemController>(*this);
    made->SetData(gear);
    return *(_gears[gear->IDSave()] = std::move(made));
}

void GearController::Initialize() {
    ProgressData* data = Progress::data();
    // Read once before the loop, since ResetData below may run only after the gears have been
    // migrated.
    const bool migrate = data && data->inventory().CanResetData();
    for (const std::shared_ptr<GearProgress>& gear : AllGears()) {
        // A second Initialize keeps the existing view-models and binds just the gears that are
        // new.
        if (_gears.Find(gear->IDSave()))
            continue;
        GearItemController& model = Bind(gear);
        if (migrate)
            model.CheckAndInitSubAffects();
    }
    _allGearConfig.clear();
    // One list for each of the four gear classes, indexed by the class value, so a row's class
    // must lie within 0 to 3. The lists point into the config tables and own nothing.
    _gearsType.assign(4, {});
    if (const GearsConfig* tables = GearHelper::Tables())
        for (const GearItemRowCSV& row : tables->GearItem().GetAllGear()) {
            _allGearConfig.push_back(&row);
            _gearsType[static_cast<size_t>(row.gearClassID)].push_back(&row);
        }
    // The migrate flag implies that data is not null. The change is announced last, once sub
    // affects and inventory state agree.
    if (migrate) {
        data->inventory().ResetData();
        Progress::OnDataChanged(EventID::None);
    }
}

std::shared_ptr<GearProgress> GearController::GetGearUserData(int idSave) const {
    ProgressData* data = Progress::data();
    if (!data)
        return nullptr;
    for (const std::shared_ptr<GearProgress>& gear : data->inventory().Gears())
        if (gear->IDSave() == idSave)
            return gear;
    // A worn gear counts here only if it has a gear id; a slot entry with an empty one is passed
    // over.
    for (const ProgressTeam& team : data->formation().teams())
        for (const ProgressTeamSlot& slot : team.Slots())
            if (slot.Gear() && slot.Gear()->IDSave() == idSave && !slot.Gear()->GearID().empty())
                return slot.Gear();
    return nullptr;
}

// A gear that joined the save after Initialize gets its view-model here, on the first request.
GearItemController* GearController::GetGear(int idSave) {
    if (const auto* found = _gears.Find(idSave))
        return found->get();
    const std::shared_ptr<GearProgress> gear = GetGearUserData(idSave);
    return gear ? &Bind(gear) : nullptr;
}

bool GearController::HasGearClassInInventory(GearClassID gearClass, DefenderClassID classID) const {
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    for (const std::shared_ptr<GearProgress>& gear : data->inventory().Gears())
        if (const GearItemRowCSV* row = GearHelper::GetGearConfig(gear->GearID());
            row && row->gearClassID == gearClass && row->defenderClassID == classID)
            return true;
    return false;
}

bool GearController::CanShowNotiCanEquip() {
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    _gearCanEquip.clear();
    // Indexing creates an empty set for the class, or leaves the one there.
    for (const DefenderClassID classID : EnumValues<DefenderClassID>())
        _gearCanEquip[classID];
    Formation& formation = data->formation();
    // The loop walks a copy of the team list, so it does not rely on the formation leaving that
    // list untouched meanwhile.
    for (const int teamID : std::vector<int>(formation.RecentPlayTeams())) {
        ProgressTeam* team = formation.GetTeam(teamID);
        if (!team)
            continue;
        const CommanderController& commander = GetCommander(team->commanderID());
        // Slot index and gear class share their numbering: an empty slot 2 asks for a gear of
        // class value 2.
        for (int slot = 0; slot < 4; ++slot)
            if (!team->GetGear(slot))
                _gearCanEquip[commander.ClassID()].insert(static_cast<GearClassID>(slot));
    }
    for (const std::shared_ptr<GearProgress>& gear : data->inventory().Gears())
        if (const GearItemRowCSV* row = GearHelper::GetGearConfig(gear->GearID()))
            if (const auto* slots = _gearCanEquip.Find(row->defenderClassID);
                slots && slots->contains(row->gearClassID))
                return true;
    return false;
}

// Runs once until ResetCanMerge clears the flag. The flag is set before the work, so a nested call
// returns at once.
void GearController::UpgradeCanMerge() {
    if (_isCheckCanMerge)
        return;
    _isCheckCanMerge = true;
    const std::vector<std::shared_ptr<GearProgress>> items = AllGears();
    for (const std::shared_ptr<GearProgress>& gear : items)
        if (GearItemController* model = GetGear(gear->IDSave()))
            model->UpgradeCanMerge(items);
}

// Looks at bag gears alone and computes nothing: without an earlier UpgradeCanMerge the flags are
// not up to date. Find is used so that asking for the badge creates no view-model.
bool GearController::CanShowNotiCanMerge() {
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    for (const std::shared_ptr<GearProgress>& gear : data->inventory().Gears())
        if (const auto* model = _gears.Find(gear->IDSave()); model && (*model)->CanMerge)
            return true;
    return false;
}

CommanderController& GearController::GetCommander(CommanderID commanderID) {
    // Indexing leaves a null entry for a commander not asked for before, which the check below
    // fills.
    std::unique_ptr<CommanderController>& slot = _commanders[commanderID];
    if (!slot) {
        slot = std::make_unique<CommanderController>();
        slot->SetData(commanderID);
    }
    return *slot;
}

} // namespace ostrabay

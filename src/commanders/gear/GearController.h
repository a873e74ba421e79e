// The registry of one view-model per saved gear, keyed by save id, with the gear badges of the main menu and the
// commander controllers of the meta game (made on first request and kept) with the one the commander window shows.
#pragma once

#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearItemController.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GearClassID.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

#include <memory>
#include <set>
#include <vector>

namespace ostrabay {

struct GearItemRowCSV;

class GearController {
public:
    // Drops the hub's registry, which `Shortcut::Gear()` reaches; a cloud copy adopted replaces it.
    static void Reset();
    // A new registry built from the save, answering the wallet's commander, merge-badge and gear-earn calls. The hub
    // calls it at start-up and after a cloud copy is adopted.
    static GearController& Install();

    // Builds a view-model for every gear in the bag, then every worn one; migrates old sub affects once.
    void Initialize();

    // Null, and nothing cached, when no gear has that save id.
    GearItemController* GetGear(int idSave);
    GearItemController* GetGear(const BaseItem& item) { return GetGear(item.Id); }
    std::shared_ptr<GearProgress> GetGearUserData(int idSave) const;
    bool HasGearClassInInventory(GearClassID gearClass, DefenderClassID classID) const;

    bool CanShowNotiCanEquip();
    void UpgradeCanMerge();
    void ResetCanMerge() { _isCheckCanMerge = false; }
    bool CanShowNotiCanMerge();

    const std::vector<const GearItemRowCSV*>& AllGearConfig() const { return _allGearConfig; }
    const std::vector<std::vector<const GearItemRowCSV*>>& GearsType() const { return _gearsType; }

    // The commander view-model of that kind, bound on first request.
    CommanderController& GetCommander(CommanderID commanderID);
    // Rebinds the cached view-model, as after the commander was granted; nothing for one never asked for.
    void RefreshCommander(CommanderID commanderID);
    // The commander the commander window shows, or null.
    Ref<CommanderController> TeamSelect;

    // The bag's gears, then the worn ones in formation and slot order.
    static std::vector<std::shared_ptr<GearProgress>> AllGears();

private:
    GearItemController& Bind(const std::shared_ptr<GearProgress>& gear);

    OrderedMap<int, std::unique_ptr<GearItemController>> _gears;
    // The slot classes that some lineup commander of each class has empty.
    OrderedMap<DefenderClassID, std::set<GearClassID>> _gearCanEquip;
    bool _isCheckCanMerge = false;
    std::vector<const GearItemRowCSV*> _allGearConfig;
    std::vector<std::vector<const GearItemRowCSV*>> _gearsType;
    OrderedMap<CommanderID, std::unique_ptr<CommanderController>> _commanders;
};

} // namespace ostrabay

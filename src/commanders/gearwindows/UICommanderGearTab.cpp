/*
 * Fills a commander gear page without a slot filter, for the commander held in
 * GearController::Current().TeamSelect. Every showing ends in Refresh, which rebuilds the slots,
 * their level texts and the bag rows from the save. BagGears supplies both those rows and the
 * candidates for auto-equip, in one shared order. The handlers alter the gear first, then refresh,
 * post RefreshNoti and play a sound; they leave early for a missing or unowned commander.
 */
#include "commanders/gearwindows/UICommanderGearTab.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/sort/SortGear.h"
#include "data/ids/WindowID.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void UICommanderGearTab::OnCreate() {
    BaseTab::OnCreate();
    buttonAutoEquip->AddListener({this, &UICommanderGearTab::OnClickButtonAutoEquip});
    buttonQuickRemove->AddListener({this, &UICommanderGearTab::OnClickButtonQuickRemove});
    if (UIBaseButton* merge = buttonMerge.get())
        merge->AddListener({this, [] {
                                // The manager is looked up at the press, not when the listener is
                                // added, so nothing is held in between and a press without a
                                // manager does nothing.
                                if (UIManager* manager = UIManager::Find())
                                    manager->RequestOpenWindow(WindowID::MergeGear);
                            }});
}

void UICommanderGearTab::OnShow(const std::any& showParam) {
    BaseTab::OnShow(showParam);
    Refresh();
}

std::vector<GearItemController*> UICommanderGearTab::BagGears() const {
    const CommanderController* commander = GearController::Current().TeamSelect;
    ProgressData* data = Progress::data();
    // Without a selected commander there is no class to match, and without a save no bag, so both
    // cases give an empty list.
    if (!commander || !data)
        return {};
    // Kept in a named local so that the sorter outlives the loop that reads its AllGears.
    const SortGear sorted(
        std::vector<std::shared_ptr<GearProgress>>(data->inventory().Gears().begin(), data->inventory().Gears().end()));
    std::vector<GearItemController*> gears;
    for (GearItemController* gear : sorted.AllGears())
        if (gear && gear->Config() && !gear->UserData()->IsMaterial() && gear->ClassID() == commander->ClassID())
            gears.push_back(gear);
    return gears;
}

void UICommanderGearTab::Refresh() {
    BaseTab::Refresh();
    CommanderController* commander = GearController::Current().TeamSelect;
    if (!commander)
        return;
    const bool owned = commander->IsOwned();
    ProgressTeam& team = commander->UserData();
    for (size_t index = 0; index < slotGears.size(); ++index) {
        // Gear is read only for an owned commander; for any other, worn stays null and each slot
        // falls to the empty branch below.
        const std::shared_ptr<GearProgress> worn = owned ? team.GetGear(static_cast<int>(index)) : nullptr;
        // The progress record from the team is turned into its controller by the saved id, because
        // level and item data are taken from the controller.
        GearItemController* model = worn ? GearController::Current().GetGear(worn->IDSave()) : nullptr;
        UIBaseItem& slot = *slotGears[index];
        if (model)
            slot.SetData(model->Data(), {}, false, true, model);
        else
            slot.SetData(std::nullopt);
        // There may be fewer labels than slots; slots past the last label go without a level text.
        // An empty slot gets an empty string, which wipes the level of the gear shown before.
        if (index < textLevels.size())
            textLevels[index]->SetText(model ? TermHelper::LevelShort(model->GetLevel()) : std::string());
    }
    std::vector<BaseItem> items;
    for (GearItemController* gear : BagGears())
        items.push_back(gear->Data());
    // The list takes whole rows, so the items are cut into rows of fixed width and the last one is
    // padded with empty cells.
    std::vector<HeroInventoryData> rows = Lineup::Rows(items, false);
    // Tapping a gear opens its detail window, the slot's own behaviour.
    inventory->SetData(std::move(rows), {}, false, true);
    buttonAutoEquip->node().SetActive(owned);
    buttonQuickRemove->node().SetActive(owned);
}

void UICommanderGearTab::OnClickButtonAutoEquip() {
    CommanderController* commander = GearController::Current().TeamSelect;
    if (!commander || !commander->IsOwned())
        return;
    // A snapshot made before the first Equip, so equipping cannot disturb the loops. The gear worn
    // in each slot, by contrast, is read anew on each pass.
    const std::vector<GearItemController*> bag = BagGears();
    for (int slot = 0; slot < 4; ++slot) {
        const std::shared_ptr<GearProgress> current = commander->UserData().GetGear(slot);
        // The first gear of the matching slot decides, since the bag is already sorted, and the
        // search stops there. With a worn rarity value of 2, a first match of 2 changes nothing
        // and one of 3 is equipped; with an empty slot, any first match is equipped.
        for (GearItemController* candidate : bag) {
            if (static_cast<int>(candidate->SlotIndex()) != slot)
                continue;
            if (!current || candidate->UserData()->rarity().rarityEditor() > current->rarity().rarityEditor())
                candidate->Equip();
            break;
        }
    }
    Refresh();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Shared<UIServices>().PlaySound(&UISoundConfig::equipGear);
}

void UICommanderGearTab::OnClickButtonQuickRemove() {
    CommanderController* commander = GearController::Current().TeamSelect;
    if (!commander || !commander->IsOwned())
        return;
    // Goes before Refresh, which would otherwise draw the gear that is about to come off.
    commander->QuickRemoveGear();
    Refresh();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Shared<UIServices>().PlaySound(&UISoundConfig::removeGear);
}

REGISTER_COMPONENT(UICommanderGearTab);

} // namespace ostrabay

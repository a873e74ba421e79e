/*
 * Fills and drives a page for the commander held in Shortcut::Gear().TeamSelect. Refresh does the
 * drawing: it reads the save anew, puts the worn gear into the slots and the result of BagGears
 * into the list, so handlers change state first and call it afterwards. BagGears feeds both the
 * list and auto-equip, so the two agree on class, filter and order. The equip and remove handlers
 * finish by posting RefreshNoti and playing a sound. With no commander selected, Refresh stops
 * after the base call and those two handlers do nothing.
 */
#include "commanders/gear/UICommanderGearTab.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/sort/SortGear.h"
#include "data/ids/WindowID.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "home/stage/HomeStage.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

namespace {
// A coroutine, because the home stage is awaited; when the wait yields no stage, it ends without
// an effect.
Task<> PlayStageGearEquiped() {
    if (const Ref<HomeStage> stage = co_await Shortcut::GetHomeStage())
        stage->OnGearEquiped();
}
} // namespace

void UICommanderGearTab::ShowAnimGearEquiped() {
    PlayStageGearEquiped();
}

void UICommanderGearTab::OnCreate() {
    BaseTab::OnCreate();
    buttonAutoEquip->AddListener({this, &UICommanderGearTab::OnClickButtonAutoEquip});
    buttonQuickRemove->AddListener({this, &UICommanderGearTab::OnClickButtonQuickRemove});
    // This reference is optional, unlike the two above, so it is tested before each use.
    if (buttonBlackSmith)
        buttonBlackSmith->AddListener({this, &UICommanderGearTab::OnClickButtonBlacksmith});
}

void UICommanderGearTab::OnShow(const std::any& showParam) {
    BaseTab::OnShow(showParam);
    _classGear = ClassGear::All;
}

void UICommanderGearTab::OnClassSelected(ClassGear classGear) {
    // Must be stored before the refresh, which reads it both in BagGears and when it sets up the
    // filter widget.
    _classGear = classGear;
    Refresh();
}

std::vector<GearItemController*> UICommanderGearTab::BagGears() const {
    const CommanderController* commander = Shortcut::Gear().TeamSelect;
    ProgressData* data = Progress::data();
    if (!commander || !data)
        return {};
    // The bag is only borrowed here; the sort below gets its own vector of shared pointers, so the
    // save's order is not touched.
    const auto& bag = data->inventory().Gears();
    std::vector<GearItemController*> gears;
    // The sort takes progress records and gives back controllers. An entry is dropped when it is
    // null, has no config, is a material or belongs to another commander class. The slot
    // comparison comes after the test for All, so All is never converted to a slot class.
    for (GearItemController* gear :
         SortGear::Sorted(std::vector<std::shared_ptr<GearProgress>>(bag.begin(), bag.end())))
        if (gear && gear->Config() && !gear->UserData()->IsMaterial() && gear->ClassID() == commander->ClassID() &&
            (_classGear == ClassGear::All || gear->SlotIndex() == UIFilterGear::GetGearClassID(_classGear)))
            gears.push_back(gear);
    return gears;
}

void UICommanderGearTab::Refresh() {
    BaseTab::Refresh();
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    if (!commander)
        return;
    // A commander that is not owned still gets a full page, but with its slots drawn empty and
    // without the equip and remove buttons.
    const bool owned = commander->IsOwned();
    ProgressTeam& team = commander->UserData();
    for (size_t index = 0; index < slotGears.size(); ++index) {
        const std::shared_ptr<GearProgress> worn = owned ? team.GetGear(static_cast<int>(index)) : nullptr;
        // The team stores the progress record, while the slot needs the controller, so the
        // record's saved id bridges the two. A failed lookup shows the slot as empty.
        GearItemController* model = worn ? Shortcut::Gear().GetGear(worn->IDSave()) : nullptr;
        slotGears[index]->SetData(*commander, static_cast<int>(index), model,
                                  [this](UIBaseItem& item) { OnClickSlot(item); });
    }
    std::vector<BaseItem> items;
    for (GearItemController* gear : BagGears())
        items.push_back(gear->Data());
    // Has to read the list before it is moved into the inventory below.
    if (goEmpty)
        goEmpty->SetActive(items.empty());
    // Tapping a gear opens its detail window, the slot's own behaviour.
    inventory->SetData(std::move(items));
    if (filterGear)
        filterGear->SetData(_classGear, [this](ClassGear classGear) { OnClassSelected(classGear); });
    buttonAutoEquip->node().SetActive(owned);
    buttonQuickRemove->node().SetActive(owned);
    if (buttonBlackSmith) {
        const UIManager* ui = Shortcut::UI();
        // The button is set on every refresh, hidden when there is no UI manager or it has no
        // merge window.
        buttonBlackSmith->node().SetActive(ui && ui->GetWindow(WindowID::MergeGear));
    }
}

void UICommanderGearTab::OnClickSlot(UIBaseItem& item) {
    const std::optional<BaseItem>& data = item.data();
    // An empty slot carries no item data, so it ends up with a null gear and the tap is ignored.
    GearItemController* gear = data ? Shortcut::Gear().GetGear(*data) : nullptr;
    UIManager* ui = Shortcut::UI();
    if (!gear || !ui)
        return;
    ui->RequestOpenWindow(WindowID::GearDetail, gear);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

void UICommanderGearTab::OnClickButtonBlacksmith() {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::MergeGear);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->button_click("gear", "blacksmith", 0);
}

void UICommanderGearTab::OnClickButtonAutoEquip() {
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    if (!commander || !commander->IsOwned())
        return;
    // Taken once, before anything is equipped, so the loops never walk the live bag. It is the
    // filtered list: while the filter names one slot class, only that slot can change.
    const std::vector<GearItemController*> bag = BagGears();
    bool equipped = false;
    for (int slot = 0; slot < 4; ++slot) {
        const std::shared_ptr<GearProgress> current = commander->UserData().GetGear(slot);
        // Looks only at the first bag gear that fits the slot, which is the one the sort puts
        // foremost, and then leaves the loop whether it was equipped or not. Worn gear gives way
        // only to a strictly higher rarity value: against a worn 3, a candidate of 3 stays in the
        // bag and one of 4 is equipped. An empty slot takes the candidate as it is.
        for (GearItemController* candidate : bag) {
            if (static_cast<int>(candidate->SlotIndex()) != slot)
                continue;
            if (!current || candidate->UserData()->rarity().rarityEditor() > current->rarity().rarityEditor()) {
                candidate->Equip();
                equipped = true;
            }
            break;
        }
    }
    // The stage reacts only to a real change, whereas the refresh, the event and the sound below
    // follow every press for an owned commander.
    if (equipped)
        ShowAnimGearEquiped();
    Refresh();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Shared<UIServices>().PlaySound(&UISoundConfig::equipGear);
}

void UICommanderGearTab::OnClickButtonQuickRemove() {
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    if (!commander || !commander->IsOwned())
        return;
    commander->QuickRemoveGear();
    Refresh();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Shared<UIServices>().PlaySound(&UISoundConfig::removeGear);
}

REGISTER_COMPONENT(UICommanderGearTab);

} // namespace ostrabay

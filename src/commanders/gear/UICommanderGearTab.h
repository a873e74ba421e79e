// The gear page of the commander window: the shown commander's four gear slots, the gear of its class in the bag
// under a slot filter, and the buttons that equip the best of it, take everything off or lead to the blacksmith.
#pragma once

#include "commanders/gear/UISlotGear.h"
#include "commanders/inventory/UIInventory.h"
#include "commanders/sort/UIFilterGear.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/UIBaseButton.h"

#include <vector>

namespace ostrabay {

class GearItemController;

class UICommanderGearTab : public BaseTab {
public:
    void Refresh() override;
    void OnShow(const std::any& showParam) override;
    void OnClassSelected(ClassGear classGear);
    void OnClickButtonAutoEquip();
    void OnClickButtonQuickRemove();
    void OnClickButtonBlacksmith();
    // The bag's gears of the shown commander's class and of the filter's slot class, in the gear sort's order.
    std::vector<GearItemController*> BagGears() const;
    ClassGear classGear() const { return _classGear; }

    // The commander on the home stage shows off new gear, once the stage is there; not awaited.
    static void ShowAnimGearEquiped();

protected:
    void OnCreate() override;

private:
    void OnClickSlot(UIBaseItem& item);

    std::vector<Ref<UISlotGear>> slotGears;
    Ref<UIInventory> inventory;
    OptionalRef<UIFilterGear> filterGear;
    Ref<UIBaseButton> buttonAutoEquip;
    Ref<UIBaseButton> buttonQuickRemove;
    // Shown while the merge window is part of the game.
    OptionalRef<UIBaseButton> buttonBlackSmith;
    OptionalRef<Node> goEmpty; // The line that stands in for an empty bag.
    ClassGear _classGear = ClassGear::All;

    FIELDS(UICommanderGearTab, slotGears, inventory, filterGear, buttonAutoEquip, buttonQuickRemove, buttonBlackSmith,
           goEmpty)
};

} // namespace ostrabay

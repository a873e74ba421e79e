// The gear page of the commander window: the shown commander's four gear slots, the gear of its class in the bag,
// and the buttons that equip the best of it or take everything off.
#pragma once

#include "commanders/lineup/LineupWidgets.h"
#include "engine/ui/Label.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/UIBaseButton.h"

#include <vector>

namespace ostrabay {

class GearItemController;
class ProgressTeam;

class UICommanderGearTab : public BaseTab {
public:
    void Refresh() override;
    void OnShow(const std::any& showParam) override;
    void OnClickButtonAutoEquip();
    void OnClickButtonQuickRemove();
    // The bag's gears of the shown commander's class, in the gear sort's order.
    std::vector<GearItemController*> BagGears() const;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<UIBaseItem>> slotGears;
    std::vector<Ref<Label>> textLevels;
    Ref<UIHeroInventory> inventory;
    Ref<UIBaseButton> buttonAutoEquip;
    Ref<UIBaseButton> buttonQuickRemove;
    // The blacksmith.
    OptionalRef<UIBaseButton> buttonMerge;

    FIELDS(UICommanderGearTab, slotGears, textLevels, inventory, buttonAutoEquip, buttonQuickRemove, buttonMerge)
};

} // namespace ostrabay

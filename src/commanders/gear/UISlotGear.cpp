/*
 * Draws one slot from the controller it is given, where null means an empty slot. SetData sets
 * every part on each call, so a slot can be reused for another commander without leftovers.
 */
#include "commanders/gear/UISlotGear.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearItemController.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UISlotGear::SetData(const CommanderController& commander, int indexSlot, GearItemController* controller,
                         UIBaseItem::OnClick onClick) {
    _controller = controller;
    if (controller)
        uiItem->SetData(controller->Data(), std::move(onClick), false, false, controller);
    else
        uiItem->SetData(std::nullopt);
    // The label is hidden, not cleared, for an empty slot; its old text stays unseen until the
    // next gear sets it.
    textLevel->node().SetActive(controller != nullptr);
    if (controller)
        textLevel->SetText(TermHelper::LevelShortColor(controller->GetLevel()));
    // The slot index doubles as the gear class number, so slot 2 asks the bag for GearClassID 2.
    goAdd->SetActive(!controller && commander.IsOwned() &&
                     commander.HasGearClassInInventory(static_cast<GearClassID>(indexSlot)));
    goNoti->SetActive(controller && controller->CanActiveButtonEnhance());
}

REGISTER_COMPONENT(UISlotGear);

} // namespace ostrabay

// One gear slot of a commander: the worn gear with its slot level, a plus while the bag holds a gear that fits the
// empty slot, and a badge while the worn gear can be enhanced now.
#pragma once

#include "commanders/gear/GearItemController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/items/UIBaseItem.h"

namespace ostrabay {

class CommanderController;
class GearItemController;

class UISlotGear : public Component {
public:
    void SetData(const CommanderController& commander, int indexSlot, GearItemController* controller,
                 UIBaseItem::OnClick onClick);
    GearItemController* controller() const { return _controller; }
    UIBaseItem& item() const { return *uiItem; }

private:
    Ref<UIBaseItem> uiItem;
    Ref<Label> textLevel;
    Ref<Node> goAdd;
    Ref<Node> goNoti;
    Ref<GearItemController> _controller;

    FIELDS(UISlotGear, uiItem, textLevel, goAdd, goNoti)
};

} // namespace ostrabay

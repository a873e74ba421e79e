// What the player owns, on three pages: commander cards, gear, and everything else that is counted. The page stays
// from one opening to the next; every showing rebuilds it from the save.
#pragma once

#include "commanders/inventory/InventoryExtension.h"
#include "commanders/inventory/UIInventory.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class InventoryWindow : public Window {
public:
    void Refresh();
    void SelectTab(int index);
    InventoryTabType tabSelected() const { return _tabSelected; }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<UIInventory> inventory;
    // Button i selects page i.
    std::vector<Ref<UIBaseButton>> buttons;
    // Says so when the page has nothing to list.
    OptionalRef<Node> goEmpty;
    InventoryTabType _tabSelected = InventoryTabType::Commander;

    FIELDS(InventoryWindow, inventory, buttons, goEmpty)
};

} // namespace ostrabay

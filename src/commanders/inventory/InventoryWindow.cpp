/*
 * Switches between inventory pages and shows the chosen one. A button press goes through
 * SelectTab, which stores the page and then calls Refresh; a showing calls Refresh directly with
 * the page stored last. Refresh marks the buttons and asks InventoryExtension for the list.
 */
#include "commanders/inventory/InventoryWindow.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"

namespace ostrabay {

void InventoryWindow::OnCreate() {
    Window::OnCreate();
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index)
        buttons[index]->AddListener({this, [this, index] { SelectTab(index); }});
}

void InventoryWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

void InventoryWindow::SelectTab(int index) {
    const auto tab = static_cast<InventoryTabType>(index);
    // Drops an index that names no page, before it is stored or used to read Names below.
    if (!IsDeclared(tab))
        return;
    _tabSelected = tab;
    // Indexed by page value, so the order must follow InventoryTabType: index 1 reports "gear".
    static constexpr const char* Names[] = {"hero_fragment", "gear", "consumables"};
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->button_click("inventory", Names[index], 0);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
    Refresh();
}

void InventoryWindow::Refresh() {
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index)
        buttons[index]->SetActiveButton(index == static_cast<int>(_tabSelected));
    ProgressData* data = Progress::data();
    // Without a save the page counts as empty.
    std::vector<BaseItem> items =
        data ? InventoryExtension::GetItemInventory(_tabSelected, *data) : std::vector<BaseItem>{};
    // An empty page says so on its own, without a bag of empty wells behind the words.
    if (goEmpty)
        goEmpty->SetActive(items.empty());
    // Like the test above, this must come before the move on the next line, which gives the items
    // away.
    inventory->node().SetActive(!items.empty());
    inventory->SetData(std::move(items));
}

REGISTER_COMPONENT(InventoryWindow);

} // namespace ostrabay

/*
 * Draws a grid from a flat list of rows, where a row with a title is a section header and any
 * other row is a line of cells. SetData stores the rows and drawing options, then gives the list
 * the row count, heights and kinds; the list calls Bind back with a row's node and index, and Bind
 * takes what it draws from the stored members. The waiting pulse is a stored flag too, so a row
 * bound later gets the right look.
 */
#include "commanders/lineup/LineupWidgets.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "ui/items/UIListBaseItem.h"

namespace ostrabay {

namespace {
constexpr float HeaderHeight = 90;
constexpr float RowHeight = 190;
constexpr int HeaderKind = 0;
constexpr int CellsKind = 1;
} // namespace

void UIHeroInventory::OnCreate() {
    list->onBind.Add({this, &UIHeroInventory::Bind});
}

void UIHeroInventory::SetData(std::vector<HeroInventoryData> rows, UIBaseItem::OnClick onClick, bool canShowUpgrade,
                              bool canShowTooltip) {
    _canShowTooltip = canShowTooltip;
    _rows = std::move(rows);
    _onClick = std::move(onClick);
    _canShowUpgrade = canShowUpgrade;
    // Both callbacks look into `_rows` by index when the list asks, so the new rows must be stored
    // before this call.
    list->SetRows(
        static_cast<int>(_rows.size()),
        [this](int index) { return _rows[index].Title.empty() ? RowHeight : HeaderHeight; },
        [this](int index) { return _rows[index].Title.empty() ? CellsKind : HeaderKind; });
    list->RefreshRows();
}

void UIHeroInventory::Bind(Node& row, int index) {
    const HeroInventoryData& data = _rows[index];
    if (!data.Title.empty()) {
        if (Label* title = row.GetComponentInChildren<Label>())
            title->SetText(data.Title);
        return;
    }
    const std::vector<Ref<UIBaseItem>>& cells = row.RequireComponent<UIListBaseItem>().slots();
    // Row nodes are reused, so a cell without an item is written as well: with three items, cells
    // 3 and 4 are set to empty and lose what an earlier row left there.
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        UIBaseItem& slot = *cells[cell];
        const bool has = cell < data.Items.size() && data.Items[cell];
        slot.node().SetActive(true);
        slot.SetData(has ? data.Items[cell] : std::nullopt, _onClick, false, _canShowTooltip);
        // `BlackItems` may be shorter than `Items`; a cell past its end is drawn as not black.
        slot.SetBlack(has && cell < data.BlackItems.size() && data.BlackItems[cell]);
        slot.SetCanNotiUpgrade(_canShowUpgrade);
        if (_isWaiting)
            slot.PlayFxWaiting();
        else
            slot.StopFxWaiting();
    }
}

void UIHeroInventory::ScrollToTop() {
    list->SetOffset(0);
}

UIBaseItem* UIHeroInventory::FindCell(const BaseItem& item) const {
    const auto [first, last] = list->shownRange();
    // A range that starts below zero ends the loop before any row is looked up.
    for (int index = first; index <= last && index >= 0; ++index)
        if (Node* row = list->NodeOf(index))
            if (const UIListBaseItem* cells = row->GetComponent<UIListBaseItem>())
                for (const Ref<UIBaseItem>& slot : cells->slots())
                    if (slot && slot->data() && slot->data()->Type == item.Type && slot->data()->Id == item.Id)
                        return slot.get();
    return nullptr;
}

void UIHeroInventory::PlayFxWaiting() {
    _isWaiting = true;
    list->RefreshRows();
}

void UIHeroInventory::StopFxWaiting() {
    _isWaiting = false;
    list->RefreshRows();
}

REGISTER_COMPONENT(UIFilterClass);
REGISTER_COMPONENT(UIHeroInventory);

} // namespace ostrabay

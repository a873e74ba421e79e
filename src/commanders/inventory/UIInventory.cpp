/*
 * Maps a flat item list onto recycled rows. SetData stores everything and reloads; the list then
 * calls Bind for a row, which cuts that row's share out of the stored vectors. State meant for
 * rows still to come, such as the waiting effect, is therefore kept in members and applied in
 * Bind, while changes to visible rows go through ForEachShownRow.
 */
#include "commanders/inventory/UIInventory.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/items/UIListBaseItem.h"

#include <algorithm>

namespace ostrabay {

void UIInventory::OnCreate() {
    scrollRect->onBind.Add({this, &UIInventory::Bind});
}

// All arguments replace the earlier ones, defaults included, so a call that leaves out the click
// handler or the controllers clears them.
void UIInventory::SetData(std::vector<BaseItem> items, UIBaseItem::OnClick onClick, std::vector<bool> itemBlack,
                          bool canShowTooltip, std::vector<std::any> controllers, bool canShowNotiMerge) {
    _datas = std::move(items);
    _onClick = std::move(onClick);
    _blackItems = std::move(itemBlack);
    _canShowTooltip = canShowTooltip;
    _controllers = std::move(controllers);
    _canShowNotiMerge = canShowNotiMerge;
    RefreshCellList();
}

void UIInventory::RefreshCellList() {
    // Rows of empty wells fill the list's height below the last item, so that a few items read as a bag with room
    // left rather than as a lone row on an empty page.
    const float height = scrollRect->node().RequireComponent<RectTransform>().size().y;
    // Rounded down to whole rows: a height of 1000 gives 5 rows of 190. With 12 items,
    // GetNumberOfCells is 3, so 5 rows are set and the last two hold no items.
    const int filling = static_cast<int>(height / RowHeight);
    scrollRect->SetRows(std::max(GetNumberOfCells(), filling), [](int) { return RowHeight; });
    scrollRect->SetOffset(0);
    // Needed even when the row count is unchanged, because the rows in view must be bound to the
    // new items.
    scrollRect->RefreshRows();
}

// Row 2 starts at item 10, so with 12 items it gets items 10 and 11. A filler row starts past the
// end and passes empty lists. The black flags and controllers are built in step with the items,
// with false and an empty value where the stored vectors are too short.
void UIInventory::Bind(Node& row, int index) {
    const size_t first = static_cast<size_t>(index) * MaxSlot;
    std::vector<BaseItem> items;
    std::vector<bool> black;
    std::vector<std::any> controllers;
    for (size_t at = first; at < first + MaxSlot && at < _datas.size(); ++at) {
        items.push_back(_datas[at]);
        black.push_back(at < _blackItems.size() && _blackItems[at]);
        controllers.push_back(at < _controllers.size() ? _controllers[at] : std::any());
    }
    UIListBaseItem& slots = row.RequireComponent<UIListBaseItem>();
    slots.SetData(std::move(items), _onClick, std::move(black), _canShowTooltip, std::move(controllers));
    slots.SetCanNotiMerge(_canShowNotiMerge);
    // Both branches are needed: a row scrolled into view during the wait must start the effect,
    // and a reused row may still be playing it.
    if (_isWaiting)
        slots.PlayFxWaiting();
    else
        slots.StopFxWaiting();
}

// Calls back for each row that has a node at the moment. The range includes its last index, and a
// negative first index ends the loop at once.
template <class Each>
void UIInventory::ForEachShownRow(Each each) const {
    const auto [first, last] = scrollRect->shownRange();
    for (int index = first; index <= last && index >= 0; ++index)
        if (Node* row = scrollRect->NodeOf(index))
            if (UIListBaseItem* slots = row->GetComponent<UIListBaseItem>())
                each(*slots);
}

void UIInventory::PlayFxWaiting() {
    // The flag covers rows bound later, the loop those already in view.
    _isWaiting = true;
    ForEachShownRow([](UIListBaseItem& slots) { slots.PlayFxWaiting(); });
}

void UIInventory::StopFxWaiting() {
    _isWaiting = false;
    ForEachShownRow([](UIListBaseItem& slots) { slots.StopFxWaiting(); });
}

// Reaches only the rows in view at the time of the call; the mark is not stored in this class.
void UIInventory::SetClaimed(const BaseItem& data, bool isClaimed) {
    ForEachShownRow([&](UIListBaseItem& slots) { slots.SetClaimed(data, isClaimed); });
}

// Compares type and id but not the amount, and returns the first match from the top. Inactive
// slots are skipped even if they hold data. The row walk cannot stop early, so the test of found
// keeps later matches from replacing the first. Gives null when no visible slot matches.
UIBaseItem* UIInventory::FindCell(const BaseItem& item) const {
    UIBaseItem* found = nullptr;
    ForEachShownRow([&](const UIListBaseItem& slots) {
        for (const Ref<UIBaseItem>& slot : slots.slots())
            if (!found && slot && slot->node().activeSelf() && slot->data() && slot->data()->Type == item.Type &&
                slot->data()->Id == item.Id)
                found = slot.get();
    });
    return found;
}

REGISTER_COMPONENT(UIInventory);

} // namespace ostrabay

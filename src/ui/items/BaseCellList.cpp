/*
 * Connects a recycling list to the virtual methods that count, measure and fill rows.
 * RefreshCellList is the entry point and sets the list up on first use.
 */
#include "ui/items/BaseCellList.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void BaseCellList::Init(bool forceReload) {
    if (_isInit && !forceReload)
        return;
    // Bound once only: a second handler after a forced reload would fill each row twice.
    if (!_isInit)
        scrollRect->onBind.Add(this, [this](Node& cell, int index) { SetDataItem(cell, index); });
    _isInit = true;
    // The count is read only here, so a new count needs a forced reload, which also returns the
    // list to its top.
    scrollRect->SetRows(CountData(), [this](int index) { return GetCellViewSize(index); });
    scrollRect->SetOffset(0);
}

void BaseCellList::RefreshCellList(int jumpToDataIndex, bool forceReload) {
    // On a hidden list the call does nothing, even when forced; call again once it is shown.
    if (!node().activeInHierarchy())
        return;
    Init(forceReload);
    if (jumpToDataIndex > 0)
        scrollRect->ScrollTo(jumpToDataIndex);
    // Rows in view show changed data without a reload.
    scrollRect->RefreshRows();
}

Node* BaseCellList::ShownRow(int dataIndex) const {
    return _isInit ? scrollRect->NodeOf(dataIndex) : nullptr;
}

REGISTER_COMPONENT(BaseCellList);

} // namespace ostrabay

// The base of the game's long lists: it feeds a recycling list with a number of rows of one height, and fills each
// row as it comes into view.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RecyclingList.h"

namespace ostrabay {

class BaseCellList : public Component {
public:
    virtual int CountData() const { return _countData; }
    virtual void SetCountData(int count) { _countData = count; }
    virtual float GetCellViewSize(int) const { return _cellViewSize; }

    // Reloads on the first call and when forced; then shows row `jumpToDataIndex` at the top unless it is 0 or less,
    // and fills the rows in view again.
    virtual void RefreshCellList(int jumpToDataIndex, bool forceReload);

protected:
    // Fills one row's node with data row `dataIndex`.
    virtual void SetDataItem(Node&, int) {}
    // The node that shows data row `dataIndex`, or null while it is out of view.
    Node* ShownRow(int dataIndex) const;

private:
    void Init(bool forceReload);

    Ref<RecyclingList> scrollRect;
    // Canvas units along the list.
    float _cellViewSize = 100;
    bool _isInit = false;
    int _countData = 0;

    FIELDS(BaseCellList, scrollRect, _cellViewSize)
};

} // namespace ostrabay

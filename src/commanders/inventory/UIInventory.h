// A scrolling grid of item slots, five to a row; rows are made only while in view. Every reload starts at the top.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/scene/Component.h"
#include "engine/ui/RecyclingList.h"
#include "ui/items/UIBaseItem.h"

#include <any>
#include <vector>

namespace ostrabay {

class UIInventory : public Component {
public:
    static constexpr int MaxSlot = 5;
    static constexpr float RowHeight = 190;

    // `itemBlack` and `controllers` may be shorter than `items`; what they lack counts as not greyed and none.
    void SetData(std::vector<BaseItem> items, UIBaseItem::OnClick onClick = {}, std::vector<bool> itemBlack = {},
                 bool canShowTooltip = true, std::vector<std::any> controllers = {}, bool canShowNotiMerge = false);
    // Takes effect at the next reload.
    void SetBlackItem(std::vector<bool> blackItem) { _blackItems = std::move(blackItem); }
    void RefreshCellList();
    void PlayFxWaiting();
    void StopFxWaiting();
    void SetClaimed(const BaseItem& data, bool isClaimed);

    int GetNumberOfCells() const { return (static_cast<int>(_datas.size()) + MaxSlot - 1) / MaxSlot; }
    const std::vector<BaseItem>& datas() const { return _datas; }
    // The slot that shows this item, while its row is in view.
    UIBaseItem* FindCell(const BaseItem& item) const;

protected:
    void OnCreate() override;

private:
    void Bind(Node& row, int index);
    template <class Each>
    void ForEachShownRow(Each each) const;

    Ref<RecyclingList> scrollRect;
    std::vector<BaseItem> _datas;
    std::vector<bool> _blackItems;
    std::vector<std::any> _controllers;
    UIBaseItem::OnClick _onClick;
    bool _canShowTooltip = true;
    bool _canShowNotiMerge = false;
    bool _isWaiting = false;

    FIELDS(UIInventory, scrollRect)
};

} // namespace ostrabay

// A row of item slots: as many shown as there are items, each greyed by its flag.
#pragma once

#include "ui/items/UIBaseItem.h"

#include <vector>

namespace ostrabay {

class UIListBaseItem : public Component {
public:
    // `blackItems` and `controllers` may be shorter than `items`; what they lack counts as not greyed and no
    // controller.
    void SetData(std::vector<BaseItem> items, UIBaseItem::OnClick onClick = {}, std::vector<bool> blackItems = {},
                 bool canShowTooltip = true, std::vector<std::any> controllers = {});
    void SetBlack(bool isBlack);
    // Greys the slot of the first item that is the same thing, whatever its amount.
    void SetBlack(const BaseItem& item, bool isBlack);
    // Greys and marks every slot, or the first whose item is the same thing in the same amount.
    void SetClaimed(bool isClaimed);
    void SetClaimed(const BaseItem& item, bool isClaimed);
    void SetActiveAmount(bool isActive);
    void SetGreyBackground(bool isGrey);
    void SetSelect(bool isSelect);
    void SetCanNotiMerge(bool canMerge);
    void SetCanNotiUpgrade(bool isLevelUp);
    void PlayFxWaiting();
    void StopFxWaiting();

    const std::vector<Ref<UIBaseItem>>& slots() const { return UIItem; }

private:
    template <class Each>
    void ForEachSlot(Each each) {
        for (const Ref<UIBaseItem>& slot : UIItem)
            if (slot)
                each(*slot);
    }

    std::vector<Ref<UIBaseItem>> UIItem;
    std::vector<BaseItem> _items;
    std::vector<bool> _blackItems;
    bool _canShowTooltip = false;

    FIELDS(UIListBaseItem, UIItem)
};

} // namespace ostrabay

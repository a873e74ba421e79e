/*
 * Spreads a list of items over a fixed row of slots by index and passes each change of look on to
 * the slots. SetData has to come first, since it stores the items that the per-item SetBlack
 * searches, while the per-item SetClaimed reads what the slots themselves hold. Null slots are
 * skipped, so the row may have gaps.
 */
#include "ui/items/UIListBaseItem.h"

#include "engine/scene/Template.h"

namespace ostrabay {

void UIListBaseItem::SetData(std::vector<BaseItem> items, UIBaseItem::OnClick onClick, std::vector<bool> blackItems,
                             bool canShowTooltip, std::vector<std::any> controllers) {
    _items = std::move(items);
    _blackItems = std::move(blackItems);
    _canShowTooltip = canShowTooltip;
    // With 5 slots and 3 items, slots 3 and 4 are hidden; with 7 items the last two have no slot
    // and are not shown.
    for (size_t index = 0; index < UIItem.size(); ++index) {
        UIBaseItem* slot = UIItem[index].get();
        if (!slot)
            continue;
        const bool isShown = index < _items.size();
        slot->node().SetActive(isShown);
        if (!isShown)
            continue;
        std::any controller = index < controllers.size() ? controllers[index] : std::any();
        slot->SetData(_items[index], onClick, false, canShowTooltip, std::move(controller));
        // Set on each shown slot, with or without a flag, so the grey of an earlier list does not
        // stay on a reused slot.
        slot->SetBlack(index < _blackItems.size() && _blackItems[index]);
    }
}

void UIListBaseItem::SetBlack(bool isBlack) {
    ForEachSlot([&](UIBaseItem& slot) { slot.SetBlack(isBlack); });
}

void UIListBaseItem::SetBlack(const BaseItem& item, bool isBlack) {
    for (size_t index = 0; index < _items.size() && index < UIItem.size(); ++index)
        if (_items[index].IsSameItem(item)) {
            if (UIItem[index])
                UIItem[index]->SetBlack(isBlack);
            return;
        }
}

void UIListBaseItem::SetClaimed(bool isClaimed) {
    ForEachSlot([&](UIBaseItem& slot) {
        // Both looks change together, so passing false also lifts a grey that SetData gave the
        // slot.
        slot.SetBlack(isClaimed);
        slot.SetClaimed(isClaimed);
    });
}

void UIListBaseItem::SetClaimed(const BaseItem& item, bool isClaimed) {
    // The amount tells apart two slots of one item: with 10 and 50 of it in the row, asking for 50
    // marks the second.
    for (const Ref<UIBaseItem>& slot : UIItem)
        if (slot && slot->data() && slot->data()->IsSameItem(item) && slot->data()->Amount == item.Amount) {
            slot->SetBlack(isClaimed);
            slot->SetClaimed(isClaimed);
            return;
        }
}

void UIListBaseItem::SetActiveAmount(bool isActive) {
    ForEachSlot([&](UIBaseItem& slot) { slot.SetActiveAmount(isActive); });
}

void UIListBaseItem::SetGreyBackground(bool isGrey) {
    ForEachSlot([&](UIBaseItem& slot) { slot.SetGreyBackground(isGrey); });
}

void UIListBaseItem::SetSelect(bool isSelect) {
    ForEachSlot([&](UIBaseItem& slot) { slot.SetSelect(isSelect); });
}

void UIListBaseItem::SetCanNotiMerge(bool canMerge) {
    ForEachSlot([&](UIBaseItem& slot) { slot.SetCanNotiMerge(canMerge); });
}

void UIListBaseItem::SetCanNotiUpgrade(bool isLevelUp) {
    ForEachSlot([&](UIBaseItem& slot) { slot.SetCanNotiUpgrade(isLevelUp); });
}

void UIListBaseItem::PlayFxWaiting() {
    ForEachSlot([](UIBaseItem& slot) { slot.PlayFxWaiting(); });
}

void UIListBaseItem::StopFxWaiting() {
    ForEachSlot([](UIBaseItem& slot) { slot.StopFxWaiting(); });
}

REGISTER_COMPONENT(UIListBaseItem);

} // namespace ostrabay

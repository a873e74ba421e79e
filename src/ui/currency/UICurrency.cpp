/*
 * Fills a row of slots from a list of currencies and passes refreshes on to them. While enabled it
 * listens for currency changes; each change, like a call from outside, ends in the slots' own
 * RefreshUI. The slots read the owned amounts themselves, so no amount passes through here.
 */
#include "ui/currency/UICurrency.h"

#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"

#include <algorithm>

namespace ostrabay {

void UICurrency::OnCreate() {
    RefreshUI();
}

void UICurrency::OnEnable() {
    RefreshUI();
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &UICurrency::OnCurrencyChange);
}

void UICurrency::OnDisable() {
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &UICurrency::OnCurrencyChange);
}

void UICurrency::Refresh() {
    RefreshUI();
}

void UICurrency::RefreshUI() {
    if (!node().activeInHierarchy())
        return;
    for (const Ref<UICurrencyItem>& slot : items)
        if (slot)
            slot->RefreshUI();
}

// Skips the hierarchy test of RefreshUI, since the listener is registered only between OnEnable
// and OnDisable.
void UICurrency::OnCurrencyChange(const std::any&) {
    for (const Ref<UICurrencyItem>& slot : items)
        if (slot)
            slot->RefreshUI();
}

void UICurrency::SetData(const std::vector<BaseItem>& rewards) {
    const auto isEnergy = [](const BaseItem& item) { return item.Type == RewardID::Energy; };
    if (Node* widget = energy.get())
        widget->SetActive(std::ranges::any_of(rewards, isEnergy));
    // Energy is taken out first so that it leaves no gap. Gem, Energy, Coin on three slots switch
    // the energy widget on, put Gem in slot 0 and Coin in slot 1, and hide slot 2. Entries beyond
    // the last slot are not shown.
    std::vector<BaseItem> shown;
    std::ranges::copy_if(rewards, std::back_inserter(shown), [&](const BaseItem& item) { return !isEnergy(item); });
    for (size_t index = 0; index < items.size(); ++index) {
        UICurrencyItem* slot = items[index].get();
        if (!slot)
            continue;
        slot->node().SetActive(index < shown.size());
        if (index < shown.size())
            slot->SetData(shown[index].Type, shown[index].Id);
    }
}

REGISTER_COMPONENT(UICurrency);

} // namespace ostrabay

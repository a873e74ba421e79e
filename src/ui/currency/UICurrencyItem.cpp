/*
 * Shows one currency, named by a kind and an id, and reacts to events about it. SetData changes
 * that pair and then redraws icon, plus and amount, while RefreshUI reads only the amount again.
 * Listeners live from OnEnable to OnDisable, and the shop button is wired once at creation.
 */
#include "ui/currency/UICurrencyItem.h"

#include "data/items/BaseItem.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/NumberText.h"
#include "services/analytics/FirebaseService.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/effects/UIEffectClaim.h"

namespace ostrabay {
namespace {

// Icons of a claim that fly into the slot.
constexpr int ClaimIcons = 5;

bool HasPlus(RewardID type) {
    return type == RewardID::Energy || type == RewardID::Gem || type == RewardID::Coin;
}

} // namespace

void UICurrencyItem::UpdateLook() {
    // The icon and the amount label are used unchecked, so a slot must have both; the plus and the
    // shop button may be absent.
    icon_->SetSprite(Shared<UIServices>().Icon(BaseItem(_rewardID, 0, _id)));
    if (Node* plus = goPlus.get())
        plus->SetActive(HasPlus(_rewardID));
}

void UICurrencyItem::OnCreate() {
    UpdateLook();
    if (Button* button = buttonItemShop.get())
        button->onClick.Add(this, &UICurrencyItem::HandleButtonItemShop);
}

void UICurrencyItem::OnEnable() {
    RefreshUI();
    EventDispatcher::RegisterListener(EventID::ShowEffectClaim, this, &UICurrencyItem::OnShowEffectClaim);
    // A slot listens for itself only with this flag on; otherwise its owner has to refresh it.
    // OnDisable tests the same flag, so it must not change while the slot is enabled.
    if (_autoRefresh)
        EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &UICurrencyItem::OnCurrencyChange);
}

void UICurrencyItem::OnDisable() {
    EventDispatcher::RemoveListener(EventID::ShowEffectClaim, this, &UICurrencyItem::OnShowEffectClaim);
    if (_autoRefresh)
        EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &UICurrencyItem::OnCurrencyChange);
}

void UICurrencyItem::SetData(RewardID rewardID, int id) {
    _rewardID = rewardID;
    _id = id;
    UpdateLook();
    RefreshUI();
}

void UICurrencyItem::RefreshUI() {
    const int64_t owned = Shared<UIServices>().Quantity(BaseItem(_rewardID, 0, _id));
    textQuantity->SetText(NumberExtensions::FormatNumber(owned, 1));
}

void UICurrencyItem::OnCurrencyChange(const std::any&) {
    RefreshUI();
}

void UICurrencyItem::OnShowEffectClaim(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // Kind and id must both match, so of several slots only those showing the claimed currency
    // play the effect.
    const auto* item = std::any_cast<BaseItem>(&payload);
    if (!item || item->Type != _rewardID || item->Id != _id)
        return;
    if (UIEffectClaim* effect = Shortcut::EffectClaim())
        effect->PlayEffect(icon_->node().position(), *item, {0, 0, 0}, ClaimIcons);
}

void UICurrencyItem::HandleButtonItemShop() {
    if (_rewardID != RewardID::Gem && _rewardID != RewardID::Coin)
        return;
    // Only gems and coins get past the test above, so "not gem" means coin from here on. The click
    // is reported even when no window handler is set.
    const bool isGem = _rewardID == RewardID::Gem;
    if (const auto& go = Shared<UIServices>().gotoWindow)
        go(isGem ? GotoWindowType::ShopRaw : GotoWindowType::ShopCoin);
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->button_click("main_menu", isGem ? "more_gem" : "more_coin", 0);
}

REGISTER_COMPONENT(UICurrencyItem);

} // namespace ostrabay

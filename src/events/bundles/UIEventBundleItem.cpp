/*
 * Draws one bundle row and passes its taps to the bundle's controller. SetData stores a finder and
 * the ad type, then Refresh calls the finder and redraws everything from the controller's answers,
 * so the row keeps no bundle state of its own. A tap on the paid or the free button buys and then
 * refreshes. The finder may be empty or return null; the row is then hidden.
 */
#include "events/bundles/UIEventBundleItem.h"

#include "data/shop/ShopItemConfig.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "events/bundles/EventBundleController.h"
#include "services/ads/UIButtonAds.h"
#include "shop/purchase/PurchaseService.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

void UIEventBundleItem::OnCreate() {
    for (UIBaseButton* button : {&*buttonBuy, &*buttonFree})
        button->AddListener(Callback<>(this, [this] {
            if (EventBundleController* bundle = _bundle ? _bundle() : nullptr)
                bundle->Buy();
            Refresh();
        }));
}

void UIEventBundleItem::SetData(Find bundle, AdsType adsType) {
    _bundle = std::move(bundle);
    // Must be set before Refresh, which hands it to the ad button.
    _adsType = adsType;
    Refresh();
}

void UIEventBundleItem::Refresh() {
    EventBundleController* bundle = _bundle ? _bundle() : nullptr;
    node().SetActive(bundle != nullptr);
    if (!bundle)
        return;
    const EventBundleConfig& config = bundle->Config();
    const bool canBuy = bundle->CanBuy();
    rewards->SetData(GameUtils::CheckAndConvertItemOwen(config.rewards));
    textProfit->SetText(bundle->GetProfit());
    // Exactly one of the limit and the countdown shows. A sold-out IAP bundle hides its limit and
    // counts down; a sold-out Ads bundle keeps its limit and has no countdown.
    textLimit->node().SetActive(canBuy || config.shopItemType == ShopItemType::Ads);
    textLimit->SetText(bundle->GetLimit());
    timeRemain->node().SetActive(!canBuy && config.shopItemType != ShopItemType::Ads);
    if (!canBuy) {
        switch (config.bundleResetType) {
        case BundleResetType::Week: timeRemain->SetTimeResetInWeek(); break;
        case BundleResetType::Month: timeRemain->SetTimeResetInMonth(); break;
        default: timeRemain->SetTimeResetInDay(); break;
        }
    }
    if (PurchaseService* purchase = Shortcut::Purchase())
        textPrice->SetText(purchase->GetLocalizedPrice(config.iapPackageID));
    buttonBuy->node().SetActive(config.shopItemType == ShopItemType::IAP);
    buttonFree->node().SetActive(config.shopItemType == ShopItemType::Free);
    buttonBuy->SetActiveButton(canBuy);
    buttonFree->SetActiveButton(canBuy);
    buttonAds->node().SetActive(config.shopItemType == ShopItemType::Ads);
    // The callback holds a copy of the finder and not the row, so it can still report the watched
    // video if the row is gone by then.
    if (config.shopItemType == ShopItemType::Ads)
        buttonAds->SetData(_adsType, [find = _bundle] {
            if (EventBundleController* watched = find ? find() : nullptr)
                watched->OnShowAdsComplete();
        });
}

REGISTER_COMPONENT(UIEventBundleItem);

} // namespace ostrabay

/*
 * Fills the view of one bundle from its controller and forwards purchases and watched videos to
 * it. SetData stores the finder, wires the ad button and refreshes; OnCreate wires the paid and
 * the free button to one shared action. After a purchase or a completed video, Refresh reads the
 * controller again, so limit, countdown and buttons follow the new state. When no controller is
 * found, the actions do nothing and Refresh leaves the view as it stands.
 */
#include "events/bundles/UIEventHeroBundleItem.h"

#include "data/shop/ShopItemConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "events/bundles/EventBundleController.h"
#include "services/ads/UIButtonAds.h"
#include "state/wallet/Wallet.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

void UIEventHeroBundleItem::OnCreate() {
    Component::OnCreate();
    const auto buy = [this] {
        if (EventBundleController* bundle = _find ? _find() : nullptr) {
            bundle->Buy();
            Refresh();
        }
    };
    buttonBuy->AddListener(Callback<>(this, buy));
    buttonFree->AddListener(Callback<>(this, buy));
}

void UIEventHeroBundleItem::SetData(Find find, AdsType adsType) {
    _find = std::move(find);
    // The video may end long after this call, so the callback tests the view before touching it.
    // It reads the finder at that moment, so after another SetData it uses the newer one.
    const Ref<UIEventHeroBundleItem> self(this);
    buttonAds->SetData(adsType, [self] {
        if (!self || !self->_find)
            return;
        if (EventBundleController* bundle = self->_find()) {
            bundle->OnShowAdsComplete();
            self->Refresh();
        }
    });
    Refresh();
}

void UIEventHeroBundleItem::Refresh() {
    const EventBundleController* bundle = _find ? _find() : nullptr;
    if (!bundle)
        return;
    const EventBundleConfig& config = bundle->Config();
    const bool canBuy = bundle->CanBuy();
    textTitle->SetText(config.GetTitle());
    rewards->SetData(GameUtils::CheckAndConvertItemOwen(config.rewards));
    textProfit->SetText(bundle->GetProfit());
    goProfit->SetActive(config.profit > 0);
    const bool ads = config.shopItemType == ShopItemType::Ads;
    // An Ads bundle does not use the countdown: sold out, its limit label switches to the reset
    // text. For the others the limit and the countdown swap places, and only the visible one is
    // filled; a reset type other than Week or Month takes the daily reset.
    if (ads) {
        textLimit->node().SetActive(true);
        timeRemain->node().SetActive(false);
        textLimit->SetText(canBuy ? bundle->GetLimit() : TermHelper::Translate("ui/reset_in", {std::string()}));
    } else {
        textLimit->node().SetActive(canBuy);
        timeRemain->node().SetActive(!canBuy);
        if (canBuy)
            textLimit->SetText(bundle->GetLimit());
        else if (config.bundleResetType == BundleResetType::Week)
            timeRemain->SetTimeResetInWeek();
        else if (config.bundleResetType == BundleResetType::Month)
            timeRemain->SetTimeResetInMonth();
        else
            timeRemain->SetTimeResetInDay();
    }
    textPrice->SetText(bundle->GetLocalizedPrice());
    buttonBuy->node().SetActive(config.shopItemType == ShopItemType::IAP);
    buttonBuy->SetActiveButton(canBuy);
    buttonFree->node().SetActive(config.shopItemType == ShopItemType::Free);
    buttonFree->SetActiveButton(canBuy);
    buttonAds->node().SetActive(ads);
}

REGISTER_COMPONENT(UIEventHeroBundleItem);

} // namespace ostrabay

/*
 * Sells one bundle and keeps its count. Each way of buying ends in `BuyComplete`: a free bundle at
 * once, a video when it has been watched, a paid one when the store's purchase comes back. The
 * counter and the config are read through stored functions at each use, so do not keep their
 * references across a reset or reload.
 */
#include "events/bundles/EventBundleController.h"

#include "data/shop/ShopItemConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "shop/purchase/PurchaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

EventBundleController::EventBundleController(int bundleId, Record userData, Row config, const std::string& source)
    : sourceFree(source + "_bundle_free"), sourceAds(source + "_bundle_ads"), _bundleId(bundleId),
      _userData(std::move(userData)), _config(std::move(config)) {}

bool EventBundleController::CanBuy() const {
    // With a limit of 3, a count of 2 may still buy and a count of 3 may not.
    return UserData().value < Config().limit;
}

void EventBundleController::Buy() {
    if (!CanBuy()) {
        if (UIManager* manager = Shortcut::UI())
            manager->ShowNoticeLimit();
        return;
    }
    switch (Config().shopItemType) {
    case ShopItemType::Free:
        GameUtils::EarnData(Config().rewards, sourceFree, true);
        BuyComplete();
        // Posted after the count has gone up, so a listener that asks `CanBuy` gets the new
        // answer.
        EventDispatcher::PostEvent(EventID::RefreshNoti);
        break;
    case ShopItemType::IAP:
        // This only starts the purchase: no reward and no count here, so a cancelled one leaves
        // the bundle as it was.
        if (PurchaseService* purchase = Shortcut::Purchase())
            purchase->RequestBuyProduct(Config().iapPackageID);
        break;
    default: break;
    }
}

// Does not test the limit, so callers that must respect it ask `CanBuy` first.
void EventBundleController::BuyComplete() {
    UserData().value += 1;
    Progress::OnDataChanged(EventID::None);
}

void EventBundleController::OnShowAdsComplete() {
    GameUtils::EarnData(Config().rewards, sourceAds, true);
    BuyComplete();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

std::string EventBundleController::GetLimit() const {
    return TermHelper::Limit(UserData().value, Config().limit);
}

std::string EventBundleController::GetProfit() const {
    return Format("{0}%", Config().profit);
}

std::string EventBundleController::GetLocalizedPrice() const {
    const PurchaseService* purchase = Shortcut::Purchase();
    // Empty while there is no purchase service, so a price label must cope with no text.
    return purchase ? purchase->GetLocalizedPrice(Config().iapPackageID) : std::string();
}

// The pointer is borrowed from the list and ends with its bundle; callers must not delete it.
EventBundleController* FindBundle(const OwnedBundles& bundles, int bundleId) {
    for (const auto& bundle : bundles)
        if (bundle->BundleId() == bundleId)
            return bundle.get();
    return nullptr;
}

std::vector<EventBundleController*> AllBundles(const OwnedBundles& bundles) {
    std::vector<EventBundleController*> all;
    for (const auto& bundle : bundles)
        all.push_back(bundle.get());
    return all;
}

} // namespace ostrabay

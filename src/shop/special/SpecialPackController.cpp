/*
 * Runs one limited pack from two places that share its id: the catalogue entry and the purchase
 * count in the player's progress. Init has to set the id first, since the lookups go by it and are
 * made afresh on each call. A paid pack goes through Buy to the purchase service, while a pack for
 * a video is paid out here by OnShowAdsComplete, which ends in BuyComplete.
 */
#include "shop/special/SpecialPackController.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "shop/purchase/PurchaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

const SpecialPackConfig* SpecialPackController::Config() const {
    const GameConfig* config = Progress::config();
    // The cast gives null both for a missing entry and for an entry of another config type, so
    // callers test one pointer for both.
    return config ? dynamic_cast<const SpecialPackConfig*>(config->Shop().GetIAPConfig(iapPackageId)) : nullptr;
}

void SpecialPackController::Init(IAPPackageID id) {
    iapPackageId = id;
    const SpecialPackConfig* pack = Config();
    if (!pack)
        Log::Error("[SpecialPackController] {0} has no special pack config", EnumName(id));
    // The null test comes first, so a pack without a config does not pass for a free one.
    IsAds = pack && pack->price == 0;
}

BundleShopProgress& SpecialPackController::UserData() const {
    return Progress::data()->shop().GetBundleShop(iapPackageId);
}

bool SpecialPackController::CanBuy() const {
    const SpecialPackConfig* pack = Config();
    // With a limit of 2, counts 0 and 1 may buy and count 2 may not. A pack without a config
    // cannot be bought, so IsLimit reports it as being at its limit.
    return pack && UserData().limit < pack->limit;
}

void SpecialPackController::Buy() {
    if (!CanBuy()) {
        if (UIManager* manager = Shortcut::UI())
            manager->ShowNoticeLimit();
        return;
    }
    // Nothing is counted or granted at this point, because the store may still refuse or the
    // player cancel.
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(iapPackageId);
}

void SpecialPackController::OnShowAdsComplete(const Refresh& onRefresh) {
    const SpecialPackConfig* pack = Config();
    if (!pack)
        return;
    GameUtils::EarnData(pack->rewards, EnumName(iapPackageId), true);
    BuyComplete(onRefresh);
}

void SpecialPackController::BuyComplete(const Refresh& onRefresh) {
    // The count goes up before the data change and the callback, so a view redrawn by onRefresh
    // already reads the new count.
    UserData().BuyBundle();
    Progress::OnDataChanged(EventID::None);
    if (onRefresh)
        onRefresh(*this);
}

void SpecialPackController::Reset() {
    UserData().Reset();
    Progress::OnDataChanged(EventID::None);
}

std::string SpecialPackController::GetLimit() const {
    const SpecialPackConfig* pack = Config();
    return TermHelper::Limit(UserData().limit, pack ? pack->limit : 0);
}

std::string SpecialPackController::GetProfit() const {
    const SpecialPackConfig* pack = Config();
    return Format("{0}%", pack ? pack->profit : 0.0f);
}

std::string SpecialPackController::GetLocalizedPrice() const {
    const PurchaseService* purchase = Shortcut::Purchase();
    return purchase ? purchase->GetLocalizedPrice(iapPackageId) : PurchaseService::notFoundPrice;
}

} // namespace ostrabay

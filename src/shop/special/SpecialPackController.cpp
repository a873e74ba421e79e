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

void SpecialPackController::Init(IAPPackageID id) {
    iapPackageId = id;
    Config = nullptr;
    if (const GameConfig* config = Progress::config())
        Config = dynamic_cast<const SpecialPackConfig*>(config->Shop().GetIAPConfig(id));
    if (!Config)
        Log::Error("[SpecialPackController] {0} has no special pack config", EnumName(id));
    IsAds = Config && Config->price == 0;
}

BundleShopProgress& SpecialPackController::UserData() const {
    return Progress::data()->shop().GetBundleShop(iapPackageId);
}

bool SpecialPackController::CanBuy() const {
    return Config && UserData().limit < Config->limit;
}

void SpecialPackController::Buy() {
    if (!CanBuy()) {
        if (UIManager* manager = UIManager::Find())
            manager->ShowNoticeLimit();
        return;
    }
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(iapPackageId);
}

void SpecialPackController::OnShowAdsComplete(const Refresh& onRefresh) {
    if (!Config)
        return;
    GameUtils::EarnData(Config->rewards, EnumName(iapPackageId), true);
    BuyComplete(onRefresh);
}

void SpecialPackController::BuyComplete(const Refresh& onRefresh) {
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
    return TermHelper::Limit(UserData().limit, Config ? Config->limit : 0);
}

std::string SpecialPackController::GetProfit() const {
    return Format("{0}%", Config ? Config->profit : 0.0f);
}

std::string SpecialPackController::GetLocalizedPrice() const {
    const PurchaseService* purchase = Shortcut::Purchase();
    return purchase ? purchase->GetLocalizedPrice(iapPackageId) : PurchaseService::notFoundPrice;
}

} // namespace ostrabay

/*
 * Decides when a bundle is offered, whether it can still be bought and what its texts say. Init
 * ties the controller to one package and builds its triggers; Trigger then stamps the start time
 * in the save, and CanShow and GetTimeRemain measure from that stamp. Buy only requests the
 * purchase, while BuyComplete counts it, which in turn closes CanBuy at the limit.
 */
#include "shop/bundle/BundleShopController.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "shop/purchase/PurchaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {

const BundleShopConfig* BundleShopController::Config() const {
    const GameConfig* config = Progress::config();
    // The cast gives null both for a missing entry and for a package whose config is of another
    // kind.
    return config ? dynamic_cast<const BundleShopConfig*>(config->Shop().GetIAPConfig(iapPackageId)) : nullptr;
}

void BundleShopController::Init(IAPPackageID id) {
    iapPackageId = id;
    const BundleShopConfig* bundle = Config();
    if (!bundle) {
        Log::Error("[BundleShopController] {0} has no bundle config", EnumName(id));
        return;
    }
    UserData();
    // Cleared first, so that a second Init does not double the triggers.
    _triggers.clear();
    for (const BundleTriggerConfig& trigger : bundle->bundleTriggers)
        if (std::unique_ptr<IBundleTrigger> built = BundleTriggers::Create(trigger))
            _triggers.push_back(std::move(built));
}

// Call it only while a progress record is loaded, and do not keep the reference across a cloud
// load.
BundleShopProgress& BundleShopController::UserData() const {
    return Progress::data()->shop().GetBundleShop(iapPackageId);
}

void BundleShopController::Trigger() {
    const BundleShopConfig* bundle = Config();
    // An already stamped bundle is left alone; stamping it again would restart its time.
    if (!bundle || UserData().IsTrigger())
        return;
    const auto& triggers = bundle->bundleTriggers;
    // Leaves before PassAllTrigger is asked, so its answer cannot start such a bundle.
    if (triggers.size() == 1 && triggers[0].triggerType == BundleTriggerType::NotTrigger)
        return;
    if ((triggers.size() == 1 && triggers[0].triggerType == BundleTriggerType::None) || PassAllTrigger())
        UserData().timeTrigger = Progress::NowInSeconds();
}

// True for an empty trigger list, as there is nothing left to fail.
bool BundleShopController::PassAllTrigger() const {
    return std::ranges::all_of(_triggers, [](const auto& trigger) { return trigger->IsPassed(); });
}

bool BundleShopController::CanShow() const {
    const BundleShopConfig* bundle = Config();
    if (!bundle)
        return false;
    const BundleShopProgress& record = UserData();
    if (!record.IsTrigger() || !CanBuy())
        return false;
    // A duration of 1 or less means no time limit. Otherwise the last second counts: stamped at
    // 1000 with a duration of 3600, the bundle shows up to 4600 and is gone at 4601.
    return bundle->duration <= 1 || record.timeTrigger + bundle->duration >= Progress::NowInSeconds();
}

bool BundleShopController::CanBuy() const {
    const BundleShopConfig* bundle = Config();
    // `limit` in the save is the number bought, in the config the most allowed: 1 of 2 can be
    // bought, 2 of 2 cannot.
    return bundle && UserData().limit < bundle->limit;
}

bool BundleShopController::IsBought() const {
    return UserData().limit > 0;
}

void BundleShopController::Buy() {
    if (!CanBuy()) {
        if (UIManager* manager = Shortcut::UI())
            manager->ShowNoticeLimit();
        return;
    }
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(iapPackageId);
}

void BundleShopController::BuyComplete() {
    // Counted before the change is announced, so listeners and the save see the new number.
    UserData().BuyBundle();
    Progress::OnDataChanged(EventID::None);
}

std::string BundleShopController::GetLimit() const {
    const BundleShopConfig* bundle = Config();
    return TermHelper::Limit(UserData().limit, bundle ? bundle->limit : 0);
}

std::string BundleShopController::GetProfit() const {
    const BundleShopConfig* bundle = Config();
    return Format("{0}%", bundle ? bundle->profit : 0.0f);
}

std::string BundleShopController::GetLocalizedPrice(bool bought) const {
    if (bought)
        return TermHelper::Bought();
    const PurchaseService* purchase = Shortcut::Purchase();
    return purchase ? purchase->GetLocalizedPrice(iapPackageId) : PurchaseService::notFoundPrice;
}

std::int64_t BundleShopController::GetTimeRemain() const {
    const BundleShopConfig* bundle = Config();
    // Stamped at 1000 with a duration of 3600, it gives 600 at 4000. For a bundle without a time
    // limit the result does not tell whether it is still shown; CanShow does.
    return UserData().timeTrigger + (bundle ? bundle->duration : 0) - Progress::NowInSeconds();
}

} // namespace ostrabay

/*
 * Records purchases by package and answers what was bought, how often and for how much.
 * OnPurchaseSuccess appends a time to the package's list, and the counts, totals and ownership
 * checks are worked out from those lists. Prices are not stored with a purchase but read from the
 * loaded catalogue at each query.
 */
#include "state/progress/ShopProgress.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Log.h"
#include "state/progress/Progress.h"

namespace ostrabay {

void DailyClaimUserData::NewDay() {
    // A day without an entry gets one at 0 and so counts as unclaimed: the track waits there
    // however many days pass.
    if (days.GetItems(dayCanClaim).IsClaimed())
        ++dayCanClaim;
}

void ShopProgress::OnPurchaseSuccess(IAPPackageID id) {
    GetIAPProgress(id).timeBuys.push_back(Progress::NowInSeconds());
    Progress::OnDataChanged();
}

int ShopProgress::GetPurchasedCount(IAPPackageID id) const {
    // Find, unlike GetIAPProgress, adds no entry for a package that was never bought.
    const IAPProgress* purchases = iapProgress.Find(id);
    return purchases ? static_cast<int>(purchases->timeBuys.size()) : 0;
}

int ShopProgress::GetPurchasedCount() const {
    int count = 0;
    for (const auto& [id, purchases] : iapProgress)
        count += static_cast<int>(purchases.timeBuys.size());
    return count;
}

float ShopProgress::PriceOf(IAPPackageID id) const {
    const GameConfig* config = Progress::config();
    const ShopItemConfig* item = config ? config->Shop().GetIAPConfig(id) : nullptr;
    if (!item) {
        Log::Error("[ShopProgress] GetTotalPurchased fail! {0}", EnumName(id));
        return 0;
    }
    return item->price;
}

float ShopProgress::GetTotalPurchased() const {
    float total = 0;
    // A lookup alone can leave an entry without times; skipping it keeps an unbought package out
    // of the sum.
    for (const auto& [id, purchases] : iapProgress)
        if (!purchases.timeBuys.empty())
            total += PriceOf(id);
    return total;
}

float ShopProgress::GetTotalPurchasedInTime(std::int64_t time) const {
    const std::int64_t now = Progress::NowInSeconds();
    float total = 0;
    // With a time of 60, a purchase at 1000 counts up to 1059 and drops out at 1060.
    for (const auto& [id, purchases] : iapProgress)
        for (const std::int64_t bought : purchases.timeBuys)
            if (now < bought + time)
                total += PriceOf(id);
    return total;
}

bool ShopProgress::AdsRemoved() const {
    return isAdsRemoved || GetPurchasedCount(IAPPackageID::RemoveAds) > 0;
}

bool ShopProgress::ActiveDailyGemPack() const {
    return GetPurchasedCount(IAPPackageID::DailyGemPack) > 0;
}

} // namespace ostrabay

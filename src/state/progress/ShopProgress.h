// What the shop sold and offered: slots, bundles, starter packs, the monthly pack and every purchase with its time.
#pragma once

#include "data/ids/IAPPackageID.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "state/progress/UserData.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ostrabay {

struct IAPProgress {
    IAPPackageID iapPackageID{};
    std::vector<std::int64_t> timeBuys; // Game time in seconds of each purchase, oldest first.

    IAPProgress() = default;
    explicit IAPProgress(IAPPackageID id) : iapPackageID(id) {}

    FIELDS(IAPProgress, iapPackageID, timeBuys)
};

using IAPProgressDic = OrderedMap<IAPPackageID, IAPProgress>;

struct BundleShopProgress {
    IAPPackageID iAPPackageId{};
    int limit = 0;
    std::int64_t timeTrigger = 0; // Seconds; 0 for never.

    BundleShopProgress() = default;
    explicit BundleShopProgress(IAPPackageID id) : iAPPackageId(id) {}

    bool IsTrigger() const { return timeTrigger != 0; }
    void Reset() { limit = 0; }
    void BuyBundle() { ++limit; }

    FIELDS(BundleShopProgress, iAPPackageId, WITHIN(limit, 0, NoLimit), WITHIN(timeTrigger, 0, NoLimit))
};

// A day-by-day claim track. No operation saves.
struct DailyClaimUserData {
    int dayCanClaim = 0;
    ListValueUserData days;

    // A claimed day moves on; an unclaimed one stays.
    void NewDay();
    bool CanClaim() { return days.GetItems(dayCanClaim).CanClaim(); }
    bool CanClaim(int dayIndex) { return dayIndex <= dayCanClaim && days.GetItems(dayIndex).CanClaim(); }
    void Claim() { days.GetItems(dayCanClaim).Claim(); }

    FIELDS(DailyClaimUserData, WITHIN(dayCanClaim, 0, NoLimit), days)
};

struct StarterPackProgress : DailyClaimUserData {
    IAPPackageID iAPPackageId{};
    bool isTriggered = false;

    StarterPackProgress() = default;
    explicit StarterPackProgress(IAPPackageID id) : iAPPackageId(id) {}

    FIELDS(StarterPackProgress, iAPPackageId, isTriggered)
};

struct MonthlyPackProgress {
    std::int64_t timeEndMonthlyPack = 0; // Seconds.
    bool isClaimed = false;

    FIELDS(MonthlyPackProgress, WITHIN(timeEndMonthlyPack, 0, NoLimit), isClaimed)
};

class ShopProgress {
public:
    void RuntimeSetup() {}

    IAPProgress& GetIAPProgress(IAPPackageID id) { return UserDataLookup::Get(iapProgress, id); }
    // Stamps the purchase with the game time and saves.
    void OnPurchaseSuccess(IAPPackageID id);
    int GetPurchasedCount(IAPPackageID id) const;
    int GetPurchasedCount() const;
    // Each package bought counts its price once.
    float GetTotalPurchased() const;
    // Every purchase within the last `time` seconds counts.
    float GetTotalPurchasedInTime(std::int64_t time) const;
    bool AdsRemoved() const;
    bool ActiveDailyGemPack() const;

    DailyShopProgress& GetDailyShop(int id) { return UserDataLookup::Get(dailyShops, &DailyShopProgress::id, id); }
    DailyShopProgress& GetVipShop(int id) { return UserDataLookup::Get(vipShops, &DailyShopProgress::id, id); }
    DailyShopProgress& GetHeroShop(int id) { return UserDataLookup::Get(heroShops, id); }
    BundleShopProgress& GetBundleShop(IAPPackageID id) {
        return UserDataLookup::Get(bundleShops, &BundleShopProgress::iAPPackageId, id);
    }
    StarterPackProgress& GetStarterPack(IAPPackageID id) {
        return UserDataLookup::Get(StarterPacks, &StarterPackProgress::iAPPackageId, id);
    }

    std::deque<DailyShopProgress> dailyShops;
    std::deque<BundleShopProgress> bundleShops;
    std::vector<int> dailyShopIds;
    std::deque<StarterPackProgress> StarterPacks;
    bool claimedPrivilegePackLoginReward = false;
    bool claimedDailyGemPack = false;
    MonthlyPackProgress monthlyPack;
    bool isAdsRemoved = false;
    IAPProgressDic iapProgress;
    int countRefreshDailyShop = 0;
    std::deque<DailyShopProgress> vipShops;
    DailyShopProgressDic heroShops;

private:
    // The catalogue price; 0, logged, for a package the catalogue lacks.
    float PriceOf(IAPPackageID id) const;

    FIELDS(ShopProgress, dailyShops, bundleShops, dailyShopIds, StarterPacks, claimedPrivilegePackLoginReward,
           claimedDailyGemPack, monthlyPack, isAdsRemoved, iapProgress, WITHIN(countRefreshDailyShop, 0, NoLimit),
           vipShops, heroShops)
};

} // namespace ostrabay

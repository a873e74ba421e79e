// The shop's feature controller: the registry of every offer controller (bundles, journey packs, daily-shop items,
// special packs, VIP and hero shop items, gacha, starter and privilege packs), their day, week and month resets, the
// bundle triggers, the remove-ads sales and the shop's red dots. The hub makes one with itself; all that lasts is in
// the save.
#pragma once

#include "data/ids/GachaType.h"
#include "data/ids/IAPPackageID.h"
#include "data/ids/ShopTypes.h"
#include "data/ids/WindowID.h"
#include "engine/core/OrderedMap.h"
#include "shop/daily/DailyShopController.h"
#include "shop/gacha/GachaController.h"
#include "shop/privilege/PrivilegePackControllers.h"
#include "shop/special/SpecialPackController.h"
#include "shop/starter/StarterPackController.h"

#include <deque>
#include <memory>
#include <vector>

namespace ostrabay {

class BundleShopController;
struct ShopConfig;
class ShopProgress;

class ShopController {
public:
    static constexpr int DailyShopSlots = 9;

    ShopController();
    ~ShopController();

    // The hub must already be the current one: the starter packs find their bundles through it.
    void Init();
    void NewDay();
    void NewWeek();
    void NewMonth();

    // Null for an id it does not hold.
    BundleShopController* GetBundleShop(IAPPackageID id);
    BundleShopController* GetJourneyPack(IAPPackageID id);
    DailyShopController& GetDailyShop(int id);
    SpecialPackController& GetSpecialPack(IAPPackageID id);
    GachaController& GetGachaShop(GachaType gachaType);
    std::vector<DailyShopController*> GetAllVipShops();
    std::vector<DailyShopController*> GetAllHeroShops();
    void InitGachaShop();
    void UnlockHero();

    // The daily shop's slots: item 0 first, then eight others drawn at random; kept until the next reset.
    void CheckAndInitDailyShop();
    void ResetDailyShop();
    // The price of the next paid refresh today.
    const BaseItem* GetSpentRefreshDailyShop() const;
    bool CanRefreshDailyShop() const;
    // Pays for new slots; false when none are left today or the price cannot be paid.
    bool RefreshDailyShop();

    // A coin pack of the shop's coin row: bought for its price when that can be paid (else the not-enough prompt),
    // or granted after its video for an ad pack. True when granted.
    bool BuyCoinPack(int index);
    void OnCoinPackAdsComplete(int index);

    void TriggerBundle(BundleTriggerType bundleTriggerType);
    void TriggerJourneyPack();
    BundleShopController* GetJourneyPackCanShow();
    BundleShopController* GetFlashSaleAutoShow(WindowID windowID);
    void TriggetBundleAdsSale();
    BundleShopController* GetRemoveAdsSaleCanShow();
    bool CanShowRemoveAdsSale();

    bool CanShowNotiDaily();
    bool CanShowNotiGacha();
    bool CanShowNotiGacha(GachaType gachaType);
    bool CanShowNotiDailySpecialPack() const;
    bool CanShowNotiWeeklySpecialPack() const;
    bool CanShowNotiMonthlySpecialPack() const;
    bool CanShowNotiRaw() const;

    ShopProgress& UserData() const;
    ShopConfig& Config() const;

    StarterPackController StarterPack;
    MonthlyPackController MonthlyPack;
    PrivilegePackLoginRewardController PrivilegePackLoginReward;
    DailyGemPackController DailyGemPack;

private:
    void ResetSpecialPacks(BundleResetType type);
    void ResetShopItems(OrderedMap<int, std::unique_ptr<DailyShopController>>& items, BundleResetType type);

    // Kept by pointer, so that screens may hold a controller while others are added.
    OrderedMap<IAPPackageID, std::unique_ptr<BundleShopController>> _bundles;
    OrderedMap<IAPPackageID, std::unique_ptr<BundleShopController>> _journeyPacks;
    std::deque<DailyShopController> _dailyShops;
    std::deque<SpecialPackController> _specialPacks;
    std::deque<GachaController> _gachaShop;
    OrderedMap<int, std::unique_ptr<DailyShopController>> _vipShop;
    OrderedMap<int, std::unique_ptr<DailyShopController>> _heroShop;
};

} // namespace ostrabay

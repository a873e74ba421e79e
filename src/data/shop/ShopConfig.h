#pragma once

#include "data/shop/ExchangeItemConfig.h"
#include "data/shop/PackConfigs.h"
#include "data/shop/ShopItemConfig.h"
#include "engine/core/OrderedMap.h"

#include <deque>
#include <vector>

namespace ostrabay {

// Everything that the player can buy or exchange. Look-ups by a key that was not authored add a blank row, which stays
// for the run and cannot be bought.
struct ShopConfig {
    std::vector<IAPConfig> iap; // The store's products; the first of a package wins.
    std::deque<GemConversion> gemConversion;
    std::vector<GemConversionCsv> gemConversionCsv;
    std::deque<ShopItemConfig> gems;
    std::vector<ShopItemConfigCsv> gemsCSV;
    std::deque<ShopCoinConfig> coins;
    std::vector<ShopCoinConfigCsv> coinsCSV;
    std::vector<BaseItem>
        spentRefreshDailyShop; // The cost of each refresh of a day, in order; its length is the limit.
    std::deque<DailyShopItemConfig> dailyShops;
    std::vector<DailyShopItemConfigCsv> dailyShopsCSV;
    std::deque<SpecialPackConfig> specialPack;
    std::vector<SpecialPackConfigCsv> specialPackCsv;
    std::deque<BundleShopConfig> chapterPack;
    std::vector<BundleShopConfigCsv> chapterPackCsv;
    std::deque<EventBundleConfig> eventHero;
    std::vector<EventBundleConfigCsv> eventHeroCsv;
    std::deque<ShopItemConfig> iapOther;
    std::vector<ShopItemConfigCsv> iapOtherCsv;
    std::deque<BundleShopConfig> bundle;
    std::vector<BundleShopConfigCsv> bundleCsv;
    std::deque<StarterPackConfig> starterPacks;
    std::vector<StarterPackConfigCsv> starterPacksCsv;
    BaseItem privilegePackLoginReward;
    BaseItem privilegePackDailyGemPackReward;
    MonthlyPackConfig monthlyPack;
    std::deque<BundleShopConfig> journeyPacks;
    std::vector<BundleShopConfigCsv> journeyPacksCsv;
    std::deque<DailyShopItemConfig> vipShops;
    std::vector<DailyShopItemConfigCsv> vipShopsCsv;
    float vipCoinPerIAP = 5; // For each unit of the price.
    OrderedMap<int, DailyShopItemConfig> heroShops;
    std::vector<DailyShopItemConfigCsv> heroShopsCsv;
    OrderedMap<int, EventBundleConfig> bossRaid;
    std::vector<EventBundleConfigCsv> bossRaidCsv;
    OrderedMap<int, EventBundleConfig> halloween;
    std::vector<EventBundleConfigCsv> halloweenCsv;
    OrderedMap<int, DailyShopItemConfig> halloweenExchangeShop;
    std::vector<DailyShopItemConfigCsv> halloweenExchangeShopCsv;
    OrderedMap<IAPPackageID, SpecialPackConfig> loopOffer;
    std::vector<SpecialPackConfigCsv> loopOfferCsv;
    std::deque<EventBundleConfig> eventHero2;
    std::vector<EventBundleConfigCsv> eventHero2Csv;
    OrderedMap<int, EventBundleConfig> christmas;
    std::vector<EventBundleConfigCsv> christmasCsv;
    OrderedMap<int, DailyShopItemConfig> christmasExchangeShop;
    std::vector<DailyShopItemConfigCsv> christmasExchangeShopCsv;

    // Indexes the packages of every section that sells them; the first row of a package wins.
    void Init();

    // The indexed row, or null. dynamic_cast it to the row type of the section expected.
    ShopItemConfig* GetIAPConfig(IAPPackageID iapPackageID);
    // The first conversion of the same item, whatever the amount; null when none.
    const GemConversion* GetGemConversion(const BaseItem& itemInput) const;
    BaseItem GetVipCoinConvert(float price) const;

    ShopItemConfig& GetGem(IAPPackageID id);
    ShopCoinConfig& GetCoin(int id);
    DailyShopItemConfig& GetDailyShops(int id);
    SpecialPackConfig& GetSpecialPack(IAPPackageID id);
    BundleShopConfig& GetChapterPack(IAPPackageID id);
    EventBundleConfig& GetEventHero(int bundleId);
    ShopItemConfig& GetCommon(IAPPackageID id);
    BundleShopConfig& GetBundle(IAPPackageID id);
    StarterPackConfig& GetStarterPack(IAPPackageID id);
    BundleShopConfig& GetJourneyPack(IAPPackageID id);
    DailyShopItemConfig& GetVipShops(int id);
    DailyShopItemConfig& GetHeroShops(int id);
    EventBundleConfig& GetBossRaid(int bundleId);
    EventBundleConfig& GetHalloween(int bundleId);
    DailyShopItemConfig& GetHalloweenExchangeShop(int id);
    SpecialPackConfig& GetLoopOffer(IAPPackageID id);
    EventBundleConfig& GetEventHero2(int bundleId);
    EventBundleConfig& GetChristmas(int bundleId);
    DailyShopItemConfig& GetChristmasExchangeShop(int id);

    void ConvertGemConversion();
    void ConvertGem();
    void ConvertCoin();
    void ConvertDailyShops();
    void ConvertSpecialPack();
    void ConvertChapterPack();
    void ConvertEventHero();
    void ConvertIAPOther();
    void ConvertBundle();
    void ConvertStarterPack();
    void ConvertJourneyPack();
    void ConvertVipShops();
    void ConvertHeroShops();
    void ConvertBossRaid();
    void ConvertHalloween();
    void ConvertHalloweenExchangeShop();
    void ConvertLoopOffer();
    void ConvertEventHero2();
    void ConvertChristmas();
    void ConvertChristmasExchangeShop();

    FIELDS(ShopConfig, iap, gemConversion, gems, coins, spentRefreshDailyShop, dailyShops, specialPack, chapterPack,
           eventHero, iapOther, bundle, starterPacks, privilegePackLoginReward, privilegePackDailyGemPackReward,
           monthlyPack, journeyPacks, vipShops, vipCoinPerIAP, heroShops, bossRaid, halloween, halloweenExchangeShop,
           loopOffer, eventHero2, christmas, christmasExchangeShop)

private:
    OrderedMap<IAPPackageID, ShopItemConfig*> shopItemConfigs;
};

} // namespace ostrabay

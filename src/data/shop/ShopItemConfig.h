#pragma once

#include "data/ids/IAPPackageID.h"
#include "data/ids/ShopTypes.h"
#include "data/items/BaseItemConfig.h"

#include <cstdint>
#include <vector>

namespace ostrabay {

// The packages of the shop catalogue, each with its import row.

struct ShopItemConfigCsv {
    IAPPackageID iapPackageId{};
    float price = 0;
    BaseItemConfig reward;
};

// A pack that is sold for money. The package index holds every kind by this type: dynamic_cast to the one expected.
struct ShopItemConfig {
    IAPPackageID iapPackageID{};
    float price = 0; // 0 for a pack that is earned with an ad.
    std::vector<BaseItem> rewards;
    bool isAuthored = true; // False for the blank row that a look-up made for an unknown key.

    ShopItemConfig() = default;
    ShopItemConfig(const ShopItemConfig&) = default;
    ShopItemConfig& operator=(const ShopItemConfig&) = default;
    virtual ~ShopItemConfig() = default;

    // A blank row has no price, but is not free.
    bool CanBeBought() const { return isAuthored; }
    std::string GetTitle() const;
    std::string GetDescription() const;
    // The first reward of that kind, or null.
    const BaseItem* GetItemReward(RewardID rewardID) const;

    void Convert(const ShopItemConfigCsv& row);

    FIELDS(ShopItemConfig, iapPackageID, price, rewards)
};

// What makes a bundle appear. The value is "chapter;difficulty;level" for Campaign, a level for LevelAccount, a package
// name for AfterBuy and "minimum;maximum" for TotalPriceBought.
struct BundleTriggerConfig {
    BundleTriggerType triggerType = BundleTriggerType::None;
    std::string triggerValue;

    FIELDS(BundleTriggerConfig, triggerType, triggerValue)
};

struct BundleShopConfigCsv : ShopItemConfigCsv {
    BundleTriggerType bundleTriggerType = BundleTriggerType::None;
    std::string triggerValue;
    float profit = 0;
    int limit = 0;
    std::int64_t duration = 0;
};

// A pack that goes on offer when its triggers are passed.
struct BundleShopConfig : ShopItemConfig {
    static constexpr std::int64_t Unlimited = -1;

    float profit = 0; // The percentage shown on the offer.
    int limit = 0;
    std::int64_t duration = 0; // Seconds on offer; 1 or less is no limit.
    std::vector<BundleTriggerConfig> bundleTriggers;

    void Convert(const BundleShopConfigCsv& row);

    FIELDS(BundleShopConfig, profit, limit, duration, bundleTriggers)
};

struct SpecialPackConfigCsv : ShopItemConfigCsv {
    float profit = 0;
    int limit = 0;
    BundleResetType bundleResetType = BundleResetType::None;
};

// A pack whose purchase limit resets every day, week or month.
struct SpecialPackConfig : ShopItemConfig {
    float profit = 0;
    int limit = 0;
    BundleResetType bundleResetType = BundleResetType::None;

    void Convert(const SpecialPackConfigCsv& row);

    FIELDS(SpecialPackConfig, profit, limit, bundleResetType)
};

struct EventBundleConfigCsv : ShopItemConfigCsv {
    int bundleId = 0;
    ShopItemType shopItemType = ShopItemType::Free;
    int limit = 0;
    int profit = 0;
    BundleResetType bundleResetType = BundleResetType::None;
};

// A bundle of an event's shop.
struct EventBundleConfig : ShopItemConfig {
    int bundleId = 0;
    ShopItemType shopItemType = ShopItemType::Free;
    int limit = 0;
    int profit = 0;
    BundleResetType bundleResetType = BundleResetType::None;

    void Convert(const EventBundleConfigCsv& row);

    FIELDS(EventBundleConfig, bundleId, shopItemType, limit, profit, bundleResetType)
};

} // namespace ostrabay

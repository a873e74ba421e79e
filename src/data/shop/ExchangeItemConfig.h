#pragma once

#include "data/ids/ShopTypes.h"
#include "data/items/BaseItemConfig.h"

#include <vector>

namespace ostrabay {

// The offers that exchange an item for rewards, each with its import row.

struct ExchangeItemConfigCsv {
    int id = 0;
    SpentItemConfig spent;
    BaseItemConfig reward;
};

struct ExchangeItemConfig {
    int id = 0;
    BaseItem spent;
    std::vector<BaseItem> rewards;
    bool isAuthored = true; // False for the blank row that a look-up made for an unknown id.

    // A blank row has no price, but is not free.
    bool CanBeBought() const { return isAuthored; }

    void Convert(const ExchangeItemConfigCsv& row);

    FIELDS(ExchangeItemConfig, id, spent, rewards)
};

struct DailyShopItemConfigCsv : ExchangeItemConfigCsv {
    float profit = 0;
    int limit = 0;
    BundleResetType bundleResetType = BundleResetType::None;
};

// An offer with a purchase limit: of the daily, VIP, hero, mode and event shops.
struct DailyShopItemConfig : ExchangeItemConfig {
    float profit = 0;
    int limit = 0;
    BundleResetType bundleResetType = BundleResetType::None;

    void Convert(const DailyShopItemConfigCsv& row);

    FIELDS(DailyShopItemConfig, profit, limit, bundleResetType)
};

struct ShopCoinConfigCsv : ExchangeItemConfigCsv {
    ShopItemType shopItemType = ShopItemType::Free;
};

// A pack of coins.
struct ShopCoinConfig : ExchangeItemConfig {
    ShopItemType shopItemType = ShopItemType::Free;

    void Convert(const ShopCoinConfigCsv& row);

    FIELDS(ShopCoinConfig, shopItemType)
};

} // namespace ostrabay

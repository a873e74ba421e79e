/*
 * Turns import rows into offers; the derived Convert methods first run the base one for price and
 * reward.
 */
#include "data/shop/ExchangeItemConfig.h"

#include "data/Import.h"

namespace ostrabay {

void ExchangeItemConfig::Convert(const ExchangeItemConfigCsv& row) {
    // Makes an offer that a look-up left blank buyable once a row fills it.
    isAuthored = true;
    spent = row.spent.ConvertBaseItem();
    // Appends, so several rows of one id build up its rewards, while the price is that of the last
    // row.
    rewards.push_back(row.reward.ConvertBaseItem());
}

void DailyShopItemConfig::Convert(const DailyShopItemConfigCsv& row) {
    ExchangeItemConfig::Convert(row);
    profit = row.profit;
    limit = row.limit;
    bundleResetType = row.bundleResetType;
}

void ShopCoinConfig::Convert(const ShopCoinConfigCsv& row) {
    ExchangeItemConfig::Convert(row);
    Import::TakeIfPositive(shopItemType, row.shopItemType);
}

} // namespace ostrabay

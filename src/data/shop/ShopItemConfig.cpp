/*
 * Folds import rows into packs and builds the term keys of their texts. A pack may span several
 * rows, so each Convert merges into what is there: the larger price is kept, rewards add up and
 * other values change only when the row sets them.
 */
#include "data/shop/ShopItemConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"

namespace ostrabay {

std::string ShopItemConfig::GetTitle() const {
    return TermHelper::IAPPackName(iapPackageID);
}

std::string ShopItemConfig::GetDescription() const {
    return TermHelper::Translate(Format("shop/{0}_desc", iapPackageID));
}

const BaseItem* ShopItemConfig::GetItemReward(RewardID rewardID) const {
    return Lookup::Find(rewards, &BaseItem::Type, rewardID);
}

void ShopItemConfig::Convert(const ShopItemConfigCsv& row) {
    isAuthored = true;
    Import::TakeLarger(price, row.price);
    Import::AppendIfAny(rewards, row.reward);
}

// Convert is not virtual: called through a ShopItemConfig, it would take only the price and
// reward.
void BundleShopConfig::Convert(const BundleShopConfigCsv& row) {
    ShopItemConfig::Convert(row);
    if (row.bundleTriggerType > BundleTriggerType::None) {
        bundleTriggers.push_back({row.bundleTriggerType, row.triggerValue});
    }
    Import::TakeIfPositive(profit, row.profit);
    Import::TakeIfPositive(limit, row.limit);
    // Unlimited is -1, which a test for positive values would drop. A 0 keeps the duration of an
    // earlier row: 3600 followed by 0 stays 3600.
    if (row.duration == Unlimited || row.duration > 0) {
        duration = row.duration;
    }
}

void SpecialPackConfig::Convert(const SpecialPackConfigCsv& row) {
    ShopItemConfig::Convert(row);
    Import::TakeIfPositive(profit, row.profit);
    Import::TakeIfPositive(limit, row.limit);
    Import::TakeIfPositive(bundleResetType, row.bundleResetType);
}

void EventBundleConfig::Convert(const EventBundleConfigCsv& row) {
    ShopItemConfig::Convert(row);
    Import::TakeIfPositive(profit, row.profit);
    Import::TakeIfPositive(limit, row.limit);
    Import::TakeIfPositive(bundleId, row.bundleId);
    Import::TakeIfPositive(bundleResetType, row.bundleResetType);
    Import::TakeIfPositive(shopItemType, row.shopItemType);
}

} // namespace ostrabay

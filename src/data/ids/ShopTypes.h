#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The period after which a pack's purchase limit resets.
ENUM(BundleResetType, None = 0, Day = 1, Week = 2, Month = 3);

// How a shop item is paid.
ENUM(ShopItemType, Free = 0, Ads = 1, IAP = 2, Gem = 3);

// How a slot of the rolling offer is paid.
ENUM(BuyType, Free = 0, Ads = 1, IAP = 2);

// What makes a bundle appear.
ENUM(BundleTriggerType, None = 0, Campaign = 1, LevelAccount = 2, NotTrigger = 3, AfterBuy = 4, TotalPriceBought = 5);

} // namespace ostrabay

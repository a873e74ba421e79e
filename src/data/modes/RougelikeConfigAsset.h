#pragma once

#include "data/modes/TowerDailyRewardConfig.h"
#include "data/shop/ExchangeItemConfig.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

// The roguelike shop and what a run pays.
struct RougelikeConfigAsset {
    OrderedMap<int, DailyShopItemConfig> shops;
    std::vector<DailyShopItemConfigCsv> shopsCsv;
    TowerDailyRewardConfig coin; // By floor, from 0.
    TowerDailyRewardConfig roguelikeCoin;

    // Coins and roguelike coins, both scaled by how far the run got.
    std::vector<BaseItem> GetReward(int level, int wave) const;
    static float GetRewardMultiplier(int wave);
    // Null for an id without an offer.
    const DailyShopItemConfig* GetShopsItem(int id) const;

    void ConvertShops();

    FIELDS(RougelikeConfigAsset, shops, coin, roguelikeCoin)
};

} // namespace ostrabay

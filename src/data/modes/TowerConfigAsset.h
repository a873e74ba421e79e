#pragma once

#include "data/items/RewardConfig.h"
#include "data/modes/TowerDailyRewardConfig.h"
#include "data/shop/ExchangeItemConfig.h"
#include "engine/core/OrderedMap.h"

#include <deque>
#include <optional>
#include <vector>

namespace ostrabay {

// What the tower pays: milestones, daily and win rewards by level, and its shop.
struct TowerConfigAsset {
    // The milestones in id order; `point` is the tower level, from 0, that must be cleared.
    std::deque<ProcessConfig> rewards;
    std::vector<ProcessConfigCsv> rewardsCsv;
    TowerDailyRewardConfig coinDailyReward; // These three go by tier: the cleared levels over 5.
    TowerDailyRewardConfig tokenDailyReward;
    TowerDailyRewardConfig towerCoinDailyReward;
    TowerDailyRewardConfig winCoinReward; // These two go by level.
    TowerDailyRewardConfig winExpHeroReward;
    BaseItem winTowerCoinReward;
    BaseItem winTowerCoinSpecialReward; // For every fifth level.
    std::deque<DailyShopItemConfig> towerShops;
    std::vector<DailyShopItemConfigCsv> towerShopsCsv;

    // Past the authored milestones the last six repeat, each one tower block of 5 levels further on.
    static constexpr int RepeatingMilestones = 6;

    int GetCoinReward(int level) const { return coinDailyReward.GetReward(level); }
    int GetTokenReward(int level) const { return tokenDailyReward.GetReward(level); }
    int GetTowerCoinReward(int level) const { return towerCoinDailyReward.GetReward(level); }
    int GetWinCoinReward(int level) const { return winCoinReward.GetReward(level); }
    int GetWinExpHeroReward(int level) const { return winExpHeroReward.GetReward(level); }
    const BaseItem& GetWinTowerCoinReward(int level) const;

    // None, logged, past the authored list when it holds fewer than six milestones.
    std::optional<ProcessConfig> GetAndCalculatorReward(int id) const;
    ProcessConfig& GetOrCreateReward(int id);
    DailyShopItemConfig& GetTowerShops(int id);

    void ConvetReward();
    void ConvertTowerShops();

    FIELDS(TowerConfigAsset, rewards, coinDailyReward, tokenDailyReward, towerCoinDailyReward, winCoinReward,
           winExpHeroReward, winTowerCoinReward, winTowerCoinSpecialReward, towerShops)
};

} // namespace ostrabay

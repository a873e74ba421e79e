#pragma once

#include "data/gacha/RateConfig.h"
#include "data/items/RewardConfig.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

struct RateRewardConfigCsv : IRateConfig {
    int id = 0;
    BaseItemConfig rewards;
};

// A segment of a wheel that pays a list of rewards.
struct RateRewardConfig : IRateConfig {
    int id = 0;
    std::vector<BaseItem> rewards;

    RateRewardConfig() = default;
    explicit RateRewardConfig(int id) : id(id) {}

    void Convert(const RateRewardConfigCsv& row);

    FIELDS(RateRewardConfig, id, rewards)
};

// The stamina event: its login calendar, the price of a missed day, its tickets and its gacha wheel.
struct EventStaminaConfigAsset {
    OrderedMap<int, RewardConfig> dailyLogins;
    std::vector<RewardConfigCsv> dailyLoginsCsv;
    int GemSpentDailyLogin = 20;                  // Claims a missed day.
    int StaminaTicketToCoin = 50;                 // For each leftover ticket when the season ends.
    OrderedMap<int, RateRewardConfig> gachaWheel; // Ids from 0, in wheel order.
    std::vector<RateRewardConfigCsv> gachaWheelCsv;
    std::vector<BaseItemConfig> wheelReward; // Shown on the wheel.

    RewardConfig& GetDailyLogin(int id);
    RateRewardConfig& GetGachaWheel(int id);

    void ConvertDailyLogin();
    void ConvertGachaWheel();

    FIELDS(EventStaminaConfigAsset, dailyLogins, GemSpentDailyLogin, StaminaTicketToCoin, gachaWheel, wheelReward)
};

} // namespace ostrabay

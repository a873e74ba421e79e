#pragma once

#include "data/gacha/RateConfig.h"
#include "data/items/RewardConfig.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

// A slot of an event wheel.
struct LuckyWheelConfig : IRateConfig {
    int id = 0;
    int point = 0;           // Milestone points; seasonal wheels multiply them by the spin count.
    int wheelTicketCost = 0; // Tickets a boss-raid spin costs; 0 makes the next spin free on any wheel.
    // The points of a seasonal wheel's jackpot, its last slot, marked as the large prize.
    static constexpr int Jackpot = 1000;

    FIELDS(LuckyWheelConfig, id, point, wheelTicketCost)
};

// The tuning of a seasonal event, Halloween or Christmas: its wheel, what a campaign win pays in the event's currency,
// and what its leftover currency is worth.
struct SeasonConfigAsset {
    std::vector<LuckyWheelConfig> luckyWheel; // In wheel order.
    int pitySystem = 100;                     // Spins after which the wheel gives its last slot unrolled.
    int BatToCoin = 50;                       // Coins for each leftover event currency item when the season ends.
    OrderedMap<int, ProcessConfig> vipShop;
    std::vector<ProcessConfigCsv> vipShopCsv;
    std::vector<float> chapterBonus{1, 1.2f, 1.4f, 1.6f}; // By chapter from 0; past the end, the last.
    std::vector<float> difficultyBonus{1, 1.5f, 2};       // By difficulty.
    // The points of a campaign win.
    int firstClearBonus = 9;
    int clear = 6;
    int houses100HpBonus = 3; // For each house at full health.
    int noHouseDestroyed = 3;
    int clearUnder180 = 3; // Seconds.
    int eliteDestroyedBonus = 3;
    int bossDestroyedBonus = 4;

    ProcessConfig& GetVipShop(int id);
    void ConvertVipShop();

    FIELDS(SeasonConfigAsset, luckyWheel, pitySystem, BatToCoin, vipShop, chapterBonus, difficultyBonus,
           firstClearBonus, clear, houses100HpBonus, noHouseDestroyed, clearUnder180, eliteDestroyedBonus,
           bossDestroyedBonus)
};

struct HalloweenConfigAsset : SeasonConfigAsset {
    FIELDS(HalloweenConfigAsset)
};

struct ChristmasConfigAsset : SeasonConfigAsset {
    FIELDS(ChristmasConfigAsset)
};

// The boss raid's wheel.
struct BossRaidConfigAsset {
    std::vector<LuckyWheelConfig> luckyWheel;

    FIELDS(BossRaidConfigAsset, luckyWheel)
};

} // namespace ostrabay

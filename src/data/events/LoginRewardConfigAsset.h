#pragma once

#include "data/items/RewardConfig.h"

#include <deque>
#include <vector>

namespace ostrabay {

// The login calendar of a hero or newbie event: one entry for each day, in day order.
struct LoginRewardConfigAsset {
    std::deque<ProcessConfig> loginRewards;
    std::vector<ProcessConfigCsv> loginRewardsCsv;

    ProcessConfig& LoginReward(int id);
    void ConvetLoginReward();

    FIELDS(LoginRewardConfigAsset, loginRewards)
};

struct EventHeroConfigAsset : LoginRewardConfigAsset {
    FIELDS(EventHeroConfigAsset)
};

struct EventHero2ConfigAsset : LoginRewardConfigAsset {
    FIELDS(EventHero2ConfigAsset)
};

// Its days are the event's; the first day that pays a commander presents that commander.
struct EventNewbieConfigAsset : LoginRewardConfigAsset {
    FIELDS(EventNewbieConfigAsset)
};

} // namespace ostrabay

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

using EventHeroConfigAsset = LoginRewardConfigAsset;
using EventHero2ConfigAsset = LoginRewardConfigAsset;
using EventNewbieConfigAsset = LoginRewardConfigAsset;

} // namespace ostrabay

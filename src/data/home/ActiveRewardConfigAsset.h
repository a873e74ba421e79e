#pragma once

#include "data/items/BaseItemConfig.h"

#include <cstdint>
#include <vector>

namespace ostrabay {

struct ActiveRewardConfigCsv {
    std::int64_t time = 0;
    BaseItemConfig reward;
};

struct ActiveRewardConfig {
    std::int64_t time = 0; // Seconds after the previous claim.
    BaseItem reward;

    FIELDS(ActiveRewardConfig, time, reward)
};

// The chain of rewards for time spent playing, one for each claim; the last one repeats.
struct ActiveRewardConfigAsset {
    std::vector<ActiveRewardConfig> activeRewards;
    std::vector<ActiveRewardConfigCsv> activeRewardsCsv;

    void Convert();

    FIELDS(ActiveRewardConfigAsset, activeRewards)
};

} // namespace ostrabay

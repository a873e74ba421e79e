#pragma once

#include "data/ids/CommanderID.h"
#include "data/items/RewardConfig.h"

#include <deque>
#include <optional>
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

// The newbie event's calendar, whose days are the event's own.
struct EventNewbieConfigAsset : LoginRewardConfigAsset {
    // The commander that the event presents: that of the first day whose first reward is a commander.
    std::optional<CommanderID> PresentedCommander() const;

    FIELDS(EventNewbieConfigAsset)
};

} // namespace ostrabay

#pragma once

#include "data/Constant.h"
#include "data/ids/RewardID.h"
#include "engine/core/Fields.h"

#include <span>
#include <string>

namespace ostrabay {

ENUM(IslandRewardID, None = 0, Gem = 1, Item = 2, Commander = 3, ChestKey = 4, Coin = 5);

// One reward of an island in the older wave model; only the quantity of its own kind counts.
struct IslandRewardConfig {
    IslandRewardID _type = IslandRewardID::None;
    int _gemQuantity = 3;
    CommanderID _commanderID = UnsetEnum<CommanderID>;
    ChestID _chestKey = ChestID::Coin;
    int _chestKeyQuantity = 0;
    int _coinQuantity = 0;

    IslandRewardID Type() const { return _type; }

    // The gems, the coins and the keys of each chest, as one line of icons.
    static std::string RewardsToString(std::span<const IslandRewardConfig> rewards);

    FIELDS(IslandRewardConfig, _type, _gemQuantity, _commanderID, _chestKey, _chestKeyQuantity, _coinQuantity)
};

} // namespace ostrabay

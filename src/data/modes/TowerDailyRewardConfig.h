#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Fields.h"

namespace ostrabay {

// An amount that grows with a level: by one step up to a threshold level and by another from there on.
struct TowerDailyRewardConfig {
    int amountStart = 0; // At level 0.
    int amountRank0 = 0;
    int amountRank1 = 0;
    int levelUnlockRank1 = 0;

    int GetReward(int level) const {
        if (level < levelUnlockRank1) {
            return amountStart + level * amountRank0;
        }
        return amountStart + amountRank0 * (levelUnlockRank1 - 1) + amountRank1 * (level - levelUnlockRank1 + 1);
    }

    FIELDS(TowerDailyRewardConfig, amountStart, amountRank0, amountRank1, levelUnlockRank1)
};

// What a run of one dungeon kind pays.
struct DungeonRewardConfig : TowerDailyRewardConfig {
    DungeonType dungeonType = DungeonType::Coin;

    FIELDS(DungeonRewardConfig, dungeonType)
};

} // namespace ostrabay

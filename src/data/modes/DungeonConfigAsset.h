#pragma once

#include "data/ids/AdsType.h"
#include "data/items/BaseItem.h"
#include "data/modes/TowerDailyRewardConfig.h"
#include "engine/core/OrderedMap.h"

#include <optional>
#include <vector>

namespace ostrabay {

// The reward curve of each daily dungeon kind.
struct DungeonConfigAsset {
    std::vector<DungeonRewardConfig> DungeonRewards;

    // Indexes the curves by kind; the first of a kind wins.
    void Init();
    // Null, logged, for a kind without a curve.
    const DungeonRewardConfig* GetDungeonReward(DungeonType type) const;

    FIELDS(DungeonConfigAsset, DungeonRewards)

private:
    OrderedMap<DungeonType, DungeonRewardConfig> _dungeonRewards;
};

namespace DungeonTypeExtension {

// One unit of what a run pays, for the curve to scale; none for a value that is no kind.
std::optional<BaseItem> GetDungeonReward(DungeonType type);
// The ad placement of the kind's extra run.
AdsType GetAdsType(DungeonType type);

} // namespace DungeonTypeExtension

} // namespace ostrabay

/*
 * Turns the authored list of dungeon reward curves into an index by dungeon kind and answers
 * look-ups from it; GetDungeonReward on the asset finds nothing until Init has run. The
 * DungeonTypeExtension functions need no config: fixed switches map a kind to a one-unit item and
 * to an ad placement.
 */
#include "data/modes/DungeonConfigAsset.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"
#include "engine/core/Log.h"

namespace ostrabay {

REGISTER_CONFIG_STEP(DungeonConfigAsset, "DungeonConfigAsset", Dungeon, Init);

void DungeonConfigAsset::Init() {
    // Clearing first lets a repeated Init pick up changed curves; try_emplace alone would keep the
    // old ones.
    _dungeonRewards.clear();
    for (const DungeonRewardConfig& reward : DungeonRewards) {
        _dungeonRewards.try_emplace(reward.dungeonType, reward);
    }
}

const DungeonRewardConfig* DungeonConfigAsset::GetDungeonReward(DungeonType type) const {
    const DungeonRewardConfig* found = Lookup::Find(_dungeonRewards, type);
    if (!found) {
        Log::Error("DungeonConfigAsset | no reward for the dungeon {0}", type);
    }
    return found;
}

std::optional<BaseItem> DungeonTypeExtension::GetDungeonReward(DungeonType type) {
    switch (type) {
    case DungeonType::Coin: return BaseItem(RewardID::Coin, 1);
    case DungeonType::Blueprint: return BaseItem(RewardID::Blueprints, 1, -1); // Of any slot.
    case DungeonType::Sigil: return BaseItem(RewardID::Sigil, 1);
    }
    // Reached only by a value outside the three cases, such as a number cast to the enum.
    return std::nullopt;
}

AdsType DungeonTypeExtension::GetAdsType(DungeonType type) {
    switch (type) {
    case DungeonType::Coin: return AdsType::DungeonAdsCoin;
    case DungeonType::Blueprint: return AdsType::DungeonAdsToken;
    case DungeonType::Sigil: return AdsType::DungeonAdsSigil;
    }
    return AdsType::None;
}

} // namespace ostrabay

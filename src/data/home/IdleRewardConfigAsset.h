#pragma once

#include "data/ids/RarityID.h"
#include "data/items/BaseItemConfig.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ostrabay {

struct IdleRewardConfigCsv {
    int id = 0;
    int chapterId = 0;
    int level = 0;
    std::int64_t time = 0;
    BaseItemConfig rewards;
    float rarityCommon = 0;
    float rarityGreat = 0;
    float rarityRare = 0;
    float rarityEpic = 0;
    float rarityLegendary = 0;
    float rarityMythic = 0;
    float rarityNone = 0;
};

// A reward that is paid once for each full period spent away.
struct IdleRewardItemConfig {
    std::int64_t time = 0; // Seconds.
    BaseItem reward;

    FIELDS(IdleRewardItemConfig, time, reward)
};

// What idling pays from one campaign position on.
struct IdleRewardConfig {
    int id = 0;
    int chapterId = 0;
    int level = 0;
    std::vector<IdleRewardItemConfig> rewards;
    std::vector<float> raritys; // The weights of the gear's rarities, in RarityID order.
    float rarityNone = 0;       // The percent chance that a gear is dropped instead of paid.

    // None, with an error logged, for a tier without odds.
    std::optional<RarityID> GetRarity() const;

    void Convert(const IdleRewardConfigCsv& row);

    FIELDS(IdleRewardConfig, id, chapterId, level, rewards, raritys, rarityNone)
};

// The tiers of the idle reward, in campaign order.
struct IdleRewardConfigAsset {
    std::deque<IdleRewardConfig> IdleReward;
    std::vector<IdleRewardConfigCsv> IdleRewardCsv;
    std::vector<BaseItem> spentQuickClaim;

    IdleRewardConfig& GetIdleReward(int id);
    // The last tier that starts strictly before that position, else the first. Null, logged, when there is no tier.
    const IdleRewardConfig* GetIdleRewardCanUse(int chapterId, int level) const;

    void ConvetIdleReward();

    FIELDS(IdleRewardConfigAsset, IdleReward, spentQuickClaim)
};

} // namespace ostrabay

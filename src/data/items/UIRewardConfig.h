#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/RarityID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

// The rarity frame behind the icon of one reward kind and id.
struct BackgroundItemConfig {
    int id = 0;
    RewardID rewardType{};
    int rewardId = 0;
    RarityID rarityId = RarityID::Common;

    FIELDS(BackgroundItemConfig, id, rewardType, rewardId, rarityId)
};

// Where a commander's portrait stands in its frame.
struct UICommanderConfig {
    CommanderID commanderID{};
    bool spaceLeft = false; // Whether the frame keeps its margin on that side.
    bool spaceRight = false;
    float scale = 0.39f;
    Vec3 position;

    FIELDS(UICommanderConfig, commanderID, spaceLeft, spaceRight, scale, position)
};

// How reward icons and commander portraits are framed.
struct UIRewardConfig {
    std::vector<BackgroundItemConfig> backgroundBaseItems;
    std::vector<UICommanderConfig> commanderConfigs;

    // Indexes both lists; the first entry of a key wins.
    void Init();

    static int GetKey(RewardID rewardID, int id) { return id + static_cast<int>(rewardID) * 1'000'000; }
    static int GetKey(const BaseItem& item) { return GetKey(item.Type, item.Id); }

    // Null when there is no entry.
    const BackgroundItemConfig* GetBackgroundItemConfig(const BaseItem& item) const;
    const UICommanderConfig* GetUICommanderConfig(CommanderID commanderID) const;

    FIELDS(UIRewardConfig, backgroundBaseItems, commanderConfigs)

private:
    OrderedMap<int, BackgroundItemConfig> _cacheItems;
    OrderedMap<CommanderID, UICommanderConfig> _cacheUICommander;
};

} // namespace ostrabay

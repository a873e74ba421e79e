#pragma once

#include "data/items/RewardConfig.h"

#include <deque>

namespace ostrabay {

// What the skill tree costs.
struct SkillTreeConfigAsset {
    BaseItem spentReset;
    BaseItem sigilStart;
    std::deque<ListBaseItem> upgrades; // The cost of each upgrade of a class's tree, in order; the last one repeats.
    std::vector<ListBaseItemCsv> upgradesCsv;

    ListBaseItem& GetOrCreateUpgrade(int id);
    void ConvertUpgrades();

    FIELDS(SkillTreeConfigAsset, spentReset, sigilStart, upgrades)
};

} // namespace ostrabay

#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/StatID.h"
#include "data/items/RewardConfig.h"

namespace ostrabay {

// Records that describe a class's skill tree stat by stat. The registry holds none: the game's branches are
// Constant::SkillTree::BranchStats, scaled by SkillTreeUpgradeConfigV2.

struct SkillTreeStatConfig {
    StatID statId{};
    float statValue = 0;
    int isPercent = 0;
    std::string nameKey;
    std::string icon;

    bool IsPercent() const { return isPercent == 1; }

    FIELDS(SkillTreeStatConfig, statId, statValue, isPercent, nameKey, icon)
};

struct SkillTreeConfigCsv : SkillTreeStatConfig {
    DefenderClassID classId{};
};

struct SkillTreeConfig {
    DefenderClassID classId{};
    std::vector<SkillTreeStatConfig> stats;

    void Convert(const SkillTreeConfigCsv& row) { stats.push_back(row); }

    FIELDS(SkillTreeConfig, classId, stats)
};

struct SkillTreeUpgradeConfig : ListBaseItem {
    DefenderClassID classId{};

    FIELDS(SkillTreeUpgradeConfig, classId)
};

} // namespace ostrabay

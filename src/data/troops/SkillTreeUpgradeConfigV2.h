// The bonus of each skill tree branch by branch level: segments of levels, each with a fraction per level and branch.
#pragma once

#include "data/ids/StatID.h"
#include "engine/core/Fields.h"

#include <vector>

namespace ostrabay {

struct SkillTreeUpgradeUnitV2 {
    int _upperLevel = 0;
    std::vector<float> _branchPercentValues; // One for each branch stat, in branch order.

    int UpperLevel() const { return _upperLevel; }
    // 0, logged, when the unit does not have one value for each branch.
    float BranchBonusPercent(StatID statID) const;

    FIELDS(SkillTreeUpgradeUnitV2, _upperLevel, _branchPercentValues)
};

struct SkillTreeUpgradeConfigV2 {
    std::vector<SkillTreeUpgradeUnitV2> _units; // By upper level, ascending.

    // 0 at level 0; a negative level or a stat that has no branch logs and gives 0.
    float GetStatsBonusPercent(StatID statID, int branchLevel) const;

    FIELDS(SkillTreeUpgradeConfigV2, _units)
};

} // namespace ostrabay

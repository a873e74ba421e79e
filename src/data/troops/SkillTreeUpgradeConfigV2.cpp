/*
 * Adds up a stat's branch bonus over segments of levels. BranchIndex maps the stat to its position
 * in Constant::SkillTree::BranchStats, and that position selects the value inside each unit.
 */
#include "data/troops/SkillTreeUpgradeConfigV2.h"

#include "data/Constant.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

namespace {

int BranchIndex(StatID statID) {
    const auto& stats = Constant::SkillTree::BranchStats;
    const auto found = std::ranges::find(stats, statID);
    return found == stats.end() ? -1 : static_cast<int>(found - stats.begin());
}

} // namespace

float SkillTreeUpgradeUnitV2::BranchBonusPercent(StatID statID) const {
    const int index = BranchIndex(statID);
    // Both tests protect the indexing below: the first ensures a value for every branch, the
    // second rejects the -1 of a stat without a branch.
    if (_branchPercentValues.size() != Constant::SkillTree::BranchStats.size() || index < 0) {
        Log::Error("SkillTreeUpgradeUnitV2 | BranchBonusPercent statID {0} fail!", statID);
        return 0;
    }
    return _branchPercentValues[index];
}

float SkillTreeUpgradeConfigV2::GetStatsBonusPercent(StatID statID, int branchLevel) const {
    if (branchLevel < 0 || BranchIndex(statID) < 0) {
        Log::Error("SkillTreeUpgradeConfigV2 | GetStatsBonusPercent statID {0} branchLevel {1} fail!", statID,
                   branchLevel);
        return 0;
    }
    // Without this return, level 0 would reach the loop and count 0 - 1 = -1 levels, a negative
    // bonus.
    if (branchLevel == 0)
        return 0;
    float sum = 0;
    int previous = 1;
    // With 0.01 per level up to 5 and 0.02 up to 10, level 7 gives 4 * 0.01 + 2 * 0.02 = 0.08.
    // Level 1 gives 0, and levels past the last unit add nothing.
    for (const SkillTreeUpgradeUnitV2& unit : _units) {
        if (unit.UpperLevel() >= branchLevel) {
            sum += unit.BranchBonusPercent(statID) * static_cast<float>(branchLevel - previous);
            break;
        }
        sum += unit.BranchBonusPercent(statID) * static_cast<float>(unit.UpperLevel() - previous);
        previous = unit.UpperLevel();
    }
    return sum;
}

} // namespace ostrabay

/*
 * Moves the login cycle on, derives skill levels and tests mail for expiry. The login methods
 * share dayCanClaim, a zero-based day, and isClaimed, which speaks for that day alone.
 */
#include "state/progress/HomeProgress.h"

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "state/progress/Progress.h"

#include <algorithm>

namespace ostrabay {

void DailyLoginProgress::NewDay() {
    // An unclaimed day stays open, so a missed day does not advance the cycle.
    if (!isClaimed)
        return;
    isClaimed = false;
    // Days run from 0 to 6: a claimed day 6 steps to 7 and wraps to 0.
    if (++dayCanClaim >= daysInCycle) {
        dayCanClaim = 0;
        for (auto& [day, ads] : adsClaimed)
            ads.Reset();
    }
}

bool DailyLoginProgress::IsClaimedDay(int dayIndex) const {
    return dayIndex < dayCanClaim || (dayIndex == dayCanClaim && isClaimed);
}

bool DailyLoginProgress::CanClaimDay(int dayIndex) const {
    return dayIndex == dayCanClaim && !isClaimed;
}

bool DailyLoginProgress::CanClaimAds() {
    for (int day = 0; day <= dayCanClaim; ++day)
        if (GetClaimedAds(day).CanClaim())
            return true;
    return false;
}

void DailyLoginProgress::RuntimeSetup() {
    if (dayCanClaim < 0 || dayCanClaim >= daysInCycle) {
        Log::Error("DailyLoginProgress | day {0} out of range, day 0 set", dayCanClaim);
        dayCanClaim = 0;
    }
}

int SkillTreeUserData::GetBranchLevel(int branchIndex) const {
    // Looked up by the branch's id, which is how the entries are made.
    for (const ValueUserData& branch : stats.items)
        if (branch.id == branchIndex)
            return branch.value;
    return 0;
}

int SkillTreeUserData::GetPassiveSkillLevel() const {
    // Taking the minimum of an empty range is undefined, so this check must come first.
    if (stats.items.empty())
        return 0;
    const int lowest = std::ranges::min(stats.items, {}, &ValueUserData::value).value;
    if (lowest < 0) {
        Log::Error("SkillTreeUserData GetPassiveSkillLevel fail! classID {0} minBranchLevel {1}", EnumName(classID),
                   lowest);
        return 0;
    }
    // Integer division rounds down: with a step of ten, branches at 12, 25 and 30 give 1.
    return lowest / Constant::LevelUnlockSkillPassive;
}

bool MailUserData::HasExpired() const {
    // The end second itself already counts as expired.
    return Progress::NowInSeconds() >= timeEnd;
}

} // namespace ostrabay

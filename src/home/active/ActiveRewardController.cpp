/*
 * Runs the gift chain from two values in the save: level, the number of steps claimed, and
 * timeClaim, the moment the current wait began. Claim pays the current step, raises level and
 * restarts the wait, while the video bonus applies to indexes below level. The small helpers at
 * the top return null or 0 when the save, config or time manager is absent, and the public
 * functions check for that instead of failing.
 */
#include "home/active/ActiveRewardController.h"

#include "data/config/GameConfig.h"
#include "data/ids/FeatureType.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>

namespace ostrabay::ActiveRewardController {
namespace {

constexpr char Source[] = "active_reward";

ActiveRewardProgress* Record() {
    ProgressData* data = Progress::data();
    return data ? &data->activeReward : nullptr;
}

const std::vector<ActiveRewardConfig>* Steps() {
    const GameConfig* config = Progress::config();
    return config ? &config->Get<ActiveRewardConfigAsset>().activeRewards : nullptr;
}

std::int64_t Now() {
    const TimeManager* time = Shortcut::Time();
    return time ? time->NowInSeconds() : 0;
}

} // namespace

// A timeClaim of 0 marks a wait that has not begun, so later calls leave a running clock alone.
// GetTimeRemain calls this, which means that merely reading the time can change the save.
void RefreshTime() {
    ActiveRewardProgress* record = Record();
    if (record && GameUtils::IsSyncTime(false) && record->timeClaim == 0) {
        record->timeClaim = Now();
        Progress::OnDataChanged();
    }
}

int StepCount() {
    const std::vector<ActiveRewardConfig>* steps = Steps();
    return steps ? static_cast<int>(steps->size()) : 0;
}

const ActiveRewardConfig* GetReward(int index) {
    const std::vector<ActiveRewardConfig>* steps = Steps();
    return steps && index >= 0 && index < static_cast<int>(steps->size()) ? &(*steps)[index] : nullptr;
}

int NextStep() {
    const ActiveRewardProgress* record = Record();
    return record ? record->level : 0;
}

// Clamps NextStep to a usable index: with 5 steps all claimed, 5 becomes 4. With no steps the
// inner result is -1, raised to 0, and GetReward(0) then gives null.
int Level() {
    return std::max(std::min(NextStep(), StepCount() - 1), 0);
}

const ActiveRewardConfig* GetCurrentReward() {
    return GetReward(Level());
}

// With a 300-second step and timeClaim 1000, a call at 1100 gives 200 and one at 1301 gives -1.
std::int64_t GetTimeRemain() {
    if (!GameUtils::IsSyncTime(false))
        return -1;
    RefreshTime();
    const ActiveRewardConfig* step = GetCurrentReward();
    const ActiveRewardProgress* record = Record();
    return step && record ? step->time + record->timeClaim - Now() : -1;
}

// The comparison is strict, so a step with exactly 0 seconds left is still closed. Once all steps
// are claimed, Level stays on the last index while record->level equals the count, so the index
// test refuses a second claim.
bool CanClaim(int index) {
    const ActiveRewardProgress* record = Record();
    return record && index == record->level && index < StepCount() && GetTimeRemain() < 0 && record->timeClaim != 0;
}

void Claim(const std::function<void()>& onRefresh) {
    ActiveRewardProgress* record = Record();
    const ActiveRewardConfig* step = GetCurrentReward();
    if (!record || !step || !CanClaim(Level()))
        return;
    // The step was fetched before this line, so the reward paid below is the claimed one, not the
    // next. onRefresh runs last and sees the new level, the new clock and the reward.
    ++record->level;
    record->timeClaim = Now();
    GameUtils::EarnData(step->reward, Source, true);
    Progress::OnDataChanged();
    if (onRefresh)
        onRefresh();
}

bool IsAdsOpen(int index) {
    ActiveRewardProgress* record = Record();
    return record && index >= 0 && index < record->level && record->GetAdsClaimed(index).CanClaim();
}

bool CanClaimAds() {
    for (int index = 0; index < Level(); ++index)
        if (IsAdsOpen(index))
            return true;
    return false;
}

void ShowAdsComplete(int index) {
    ActiveRewardProgress* record = Record();
    const ActiveRewardConfig* step = GetReward(index);
    // A video that ends after the bonus was taken, or for a step not yet claimed, pays nothing.
    if (!record || !step || !IsAdsOpen(index))
        return;
    // Marked as taken before the reward is paid, so a second completion for the same step stops at
    // the IsAdsOpen test.
    record->GetAdsClaimed(index).Claim();
    GameUtils::EarnData(step->reward, Source, true);
    Progress::OnDataChanged();
}

bool CanShowNoti() {
    return CanClaim(Level()) || CanClaimAds();
}

bool CanShowButtonMainMenu() {
    if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::ActiveReward, false))
        return false;
    return NextStep() < StepCount() || CanClaimAds();
}

} // namespace ostrabay::ActiveRewardController

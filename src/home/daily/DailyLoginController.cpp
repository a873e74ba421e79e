/*
 * Decides and carries out daily login claims. The three claims follow one path: fetch the record
 * and the day's rewards, refuse without changing anything if a condition fails, then grant, mark
 * the record and announce the change.
 */
#include "home/daily/DailyLoginController.h"

#include "data/config/GameConfig.h"
#include "data/home/LoginConfig.h"
#include "data/ids/FeatureType.h"
#include "foundation/events/EventDispatcher.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

namespace ostrabay::DailyLoginController {
namespace {

constexpr char Source[] = "daily_login";

DailyLoginProgress* Record() {
    ProgressData* data = Progress::data();
    return data ? &data->dailyLogin : nullptr;
}

void Changed() {
    // The data change is reported before the event goes out, and callers mark the record before
    // coming here, so a badge refreshed by the event sees the claim.
    Progress::OnDataChanged();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

} // namespace

const std::vector<BaseItem>* RewardsOfDay(int dayIndex) {
    const GameConfig* config = Progress::config();
    if (!config)
        return nullptr;
    const std::deque<RewardConfig>& days = config->Get<LoginConfig>().dailyLogins;
    // The pointer leads into the config's own table, so it must not be kept beyond the config's
    // life.
    return dayIndex >= 0 && dayIndex < static_cast<int>(days.size()) ? &days[dayIndex].rewards : nullptr;
}

bool Claim(int dayIndex) {
    DailyLoginProgress* record = Record();
    const std::vector<BaseItem>* rewards = RewardsOfDay(dayIndex);
    if (!record || !record->CanClaimDay(dayIndex) || !rewards)
        return false;
    GameUtils::EarnData(*rewards, Source, true);
    record->isClaimed = true;
    Changed();
    return true;
}

bool ClaimAds(int dayIndex) {
    DailyLoginProgress* record = Record();
    const std::vector<BaseItem>* rewards = RewardsOfDay(dayIndex);
    // With dayCanClaim at 2, days 0 to 2 pass and day 3 is refused. The rewards test comes before
    // GetClaimedAds, so a negative or too large index never reaches it.
    if (!record || !rewards || dayIndex > record->dayCanClaim || !record->GetClaimedAds(dayIndex).CanClaim())
        return false;
    GameUtils::EarnData(*rewards, Source, true);
    record->GetClaimedAds(dayIndex).Claim();
    Changed();
    return true;
}

bool ClaimOnClose() {
    DailyLoginProgress* record = Record();
    const std::vector<BaseItem>* rewards = record ? RewardsOfDay(record->dayCanClaim) : nullptr;
    // A missing record leaves rewards null, so the first test also keeps record->isClaimed from
    // being read through a null pointer.
    if (!rewards || record->isClaimed || !FeaturedTypeExtension::IsUnlockFeature(FeatureType::DailyLogin, false))
        return false;
    GameUtils::EarnData(*rewards, Source, true);
    record->isClaimed = true;
    Changed();
    return true;
}

} // namespace ostrabay::DailyLoginController

/*
 * Hands out the login reward, the daily gem pack and the monthly pack. The three Claim methods
 * follow one path: refuse with an empty optional, grant the reward, set the claimed flag in the
 * save, then announce the change through Claimed. The two simple controllers pay the RewardItem
 * copied by Init, so Init must come before Claim, whereas the monthly pack reads its rewards from
 * the config at each claim.
 */
#include "shop/privilege/PrivilegePackControllers.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {
namespace {

ShopProgress& Shop() {
    return Progress::data()->shop();
}

// Called after the flag is set, so that listeners redrawing on either signal already see the
// reward as claimed.
void Claimed(Signal<>& onRefresh) {
    Progress::OnDataChanged(EventID::None);
    onRefresh();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

} // namespace

void PrivilegePackLoginRewardController::Init() {
    RewardItem = Progress::config()->Shop().privilegePackLoginReward;
}

bool PrivilegePackLoginRewardController::IsClaimed() const {
    return Shop().claimedPrivilegePackLoginReward;
}

std::optional<BaseItem> PrivilegePackLoginRewardController::Claim(bool canShowPopup) {
    if (IsClaimed())
        return std::nullopt;
    GameUtils::EarnData(RewardItem, "privilege_pack_login_reward", canShowPopup);
    Shop().claimedPrivilegePackLoginReward = true;
    Claimed(OnRefresh);
    return RewardItem;
}

void DailyGemPackController::Init() {
    RewardItem = Progress::config()->Shop().privilegePackDailyGemPackReward;
}

bool DailyGemPackController::IsActive() const {
    return Shop().ActiveDailyGemPack();
}

bool DailyGemPackController::IsClaimed() const {
    return Shop().claimedDailyGemPack;
}

std::optional<BaseItem> DailyGemPackController::Claim(bool canShowPopup) {
    // PurchaseService sets the claimed flag when the pack is bought, so an active pack can still
    // be refused here.
    if (IsClaimed() || !IsActive())
        return std::nullopt;
    GameUtils::EarnData(RewardItem, "privilege_pack_daily_gem_pack", canShowPopup);
    Shop().claimedDailyGemPack = true;
    Claimed(OnRefresh);
    return RewardItem;
}

void MonthlyPackController::Init(IAPPackageID id) {
    BundleShopController::Init(id);
}

MonthlyPackProgress& MonthlyPackController::monthlyPackProgress() const {
    return Shop().monthlyPack;
}

const MonthlyPackConfig& MonthlyPackController::monthlyPackConfig() const {
    return Progress::config()->Shop().monthlyPack;
}

bool MonthlyPackController::IsActiveMonthlyPack() const {
    return Progress::NowInSeconds() < monthlyPackProgress().timeEndMonthlyPack;
}

// Zero or negative once the pack has ended; IsActiveMonthlyPack is false from the exact end second
// on.
std::int64_t MonthlyPackController::GetTimeRemain() const {
    return monthlyPackProgress().timeEndMonthlyPack - Progress::NowInSeconds();
}

// Looks at the claimed flag alone, so it is also true without an active pack. Claim therefore
// tests CanShowNoti.
bool MonthlyPackController::CanClaim() const {
    return !monthlyPackProgress().isClaimed;
}

bool MonthlyPackController::CanShowNoti() const {
    return CanClaim() && IsActiveMonthlyPack();
}

std::optional<std::vector<BaseItem>> MonthlyPackController::Claim(bool canShowPopup) {
    if (!CanShowNoti())
        return std::nullopt;
    const std::vector<BaseItem>& rewards = monthlyPackConfig().rewardsDaily;
    GameUtils::EarnData(rewards, "privilege_pack_monthly_pack", canShowPopup);
    monthlyPackProgress().isClaimed = true;
    Claimed(OnRefresh);
    return rewards;
}

void MonthlyPackController::NewDay() {
    monthlyPackProgress().isClaimed = false;
    OnRefresh();
}

} // namespace ostrabay

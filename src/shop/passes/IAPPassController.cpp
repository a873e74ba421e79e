/*
 * Runs a pass whose exp is a running total: levels are derived by comparing it with cumulative
 * thresholds, and claiming or levelling deducts nothing. The constructor caches the thresholds in
 * the order of Levels(), and the position in that list is the level index used by the claim flags
 * and the fill bars. Free rewards are paid by ClaimAll, while a bought premium reward is flagged
 * by BuyIAPComplete and paid by its caller.
 */
#include "shop/passes/IAPPassController.h"

#include "data/config/GameConfig.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "engine/core/Log.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

#include <algorithm>

namespace ostrabay {

IAPPassController::IAPPassController(IAPPassType type) : _type(type), _source("iap_pass_" + EnumName(type)) {
    UserData();
    for (const IAPPassLevelConfig* level : Levels())
        _configPoints.push_back(level->exp);
}

IAPPassConfig& IAPPassController::Config() const {
    return Progress::config()->IAPPass().GetIAPPassConfig(_type);
}

IAPPassUserData& IAPPassController::UserData() const {
    return Progress::data()->GetIAPPass(_type);
}

// The pointers refer into the config's own entries and hold only as long as those do. A level's
// index is its position here, not its key in the config.
std::vector<const IAPPassLevelConfig*> IAPPassController::Levels() const {
    std::vector<const IAPPassLevelConfig*> levels;
    for (const auto& [number, level] : Config().levels)
        levels.push_back(&level);
    return levels;
}

void IAPPassController::SetExp(int exp) {
    // Zero and negative values are ignored, so this can't reset the pass.
    if (exp <= 0)
        return;
    UserData().exp = exp;
    Progress::OnDataChanged(EventID::None);
}

void IAPPassController::AddExp(int exp) {
    if (exp <= 0)
        return;
    UserData().exp += exp;
    Progress::OnDataChanged(EventID::None);
}

bool IAPPassController::IsActiveLevel(int level) const {
    return level >= 0 && level < LevelCount() && UserData().exp >= _configPoints[static_cast<size_t>(level)];
}

// Searches from the top, so thresholds 1, 5 and 10 with 7 exp give level 1. The result is also 0
// when no level is reached; IsActiveLevel(0) tells the two apart.
int IAPPassController::GetCurrentLevel() const {
    for (int level = LevelCount() - 1; level >= 0; --level)
        if (IsActiveLevel(level))
            return level;
    return 0;
}

bool IAPPassController::CanClaimLevel(int level) const {
    if (!IsActiveLevel(level))
        return false;
    const IAPPassLevelUserData& claims = UserData().GetLevel(level);
    return !claims.isClaimedFree || (claims.isActivePremium1 && !claims.isClaimedPremium1);
}

bool IAPPassController::CanClaimAll() const {
    for (int level = 0; level < LevelCount(); ++level) {
        // Stopping at the first unreached level relies on thresholds that never fall from one
        // level to the next; ClaimAll's loop does too.
        if (!IsActiveLevel(level))
            return false;
        if (CanClaimLevel(level))
            return true;
    }
    return false;
}

void IAPPassController::ClaimAll(const std::function<void()>& onRefresh) {
    if (!CanClaimAll())
        return;
    const std::vector<const IAPPassLevelConfig*> levels = Levels();
    std::vector<BaseItem> rewards;
    for (int level = 0; level < LevelCount() && IsActiveLevel(level); ++level) {
        IAPPassLevelUserData& claims = UserData().GetLevel(level);
        const auto& items = levels[static_cast<size_t>(level)]->rewards;
        if (!claims.isClaimedFree) {
            claims.isClaimedFree = true;
            if (!items.empty())
                rewards.push_back(items[0]);
        }
        // BuyIAPComplete sets both premium flags together, so this pays only for a record that is
        // active but not yet claimed.
        if (claims.isActivePremium1 && !claims.isClaimedPremium1) {
            claims.isClaimedPremium1 = true;
            if (items.size() > 1)
                rewards.push_back(items[1]);
        }
    }
    if (!rewards.empty()) {
        GameUtils::EarnData(rewards, _source, true);
        Progress::OnDataChanged(EventID::None);
    }
    if (onRefresh)
        onRefresh();
}

std::pair<int, const IAPPassLevelConfig*> IAPPassController::GetLevelConfig(IAPPackageID iapPackageID) const {
    const std::vector<const IAPPassLevelConfig*> levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->iapPackageID == iapPackageID)
            return {static_cast<int>(i), levels[i]};
    // Index 0 is also a real level, so callers must test the pointer.
    return {0, nullptr};
}

// Marks the reward as claimed without granting it, and without asking whether the level is
// reached. The caller pays it out from the returned config; ClaimAll then skips it.
const IAPPassLevelConfig* IAPPassController::BuyIAPComplete(IAPPackageID iapID) {
    const auto [index, config] = GetLevelConfig(iapID);
    if (!config)
        return nullptr;
    IAPPassLevelUserData& claims = UserData().GetLevel(index);
    claims.isClaimedPremium1 = true;
    claims.isActivePremium1 = true;
    Progress::OnDataChanged(EventID::None);
    return config;
}

// The threshold sits at the middle of the segment, and neighbouring segments meet halfway between
// thresholds. With thresholds 10, 20 and 30, level 1 covers 15 to 25: 18 exp gives 0.3 and 23 exp
// gives 0.8.
float IAPPassController::GetFillAmount(int level) const {
    const int count = LevelCount();
    if (count == 0 || level < 0 || level >= count)
        return 0;
    const auto at = [&](int i) { return static_cast<float>(_configPoints[static_cast<size_t>(i)]); };
    const float exp = static_cast<float>(UserData().exp);
    const float threshold = at(level);
    float fill = 0;
    if (exp >= threshold)
        fill = 0.5f;
    else if (level == 0)
        fill = threshold > 0 ? exp / threshold * 0.5f : 0.5f;
    else {
        const float middle = at(level - 1) + (threshold - at(level - 1)) * 0.5f;
        // With two equal thresholds the middle equals the threshold, and the first case catches it
        // before the division by zero.
        fill = exp <= middle ? 0 : (exp - middle) / (threshold - middle) * 0.5f;
    }
    if (level < count - 1 && exp > threshold) {
        const float span = (at(level + 1) - threshold) * 0.5f;
        fill += span > 0 ? std::clamp((exp - threshold) / span, 0.0f, 1.0f) * 0.5f : 0.5f;
    }
    return std::clamp(fill, 0.0f, 1.0f);
}

} // namespace ostrabay

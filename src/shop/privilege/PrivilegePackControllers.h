// The standing benefits of the privilege window: a free login reward each day, the daily gem pack (bought once, then
// gems to claim every day) and the monthly pack (30 days of a daily reward, more idle reward and more energy).
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Signal.h"
#include "shop/bundle/BundleShopController.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ostrabay {

struct MonthlyPackConfig;
struct MonthlyPackProgress;

class PrivilegePackLoginRewardController {
public:
    void Init();
    bool IsClaimed() const;
    bool CanClaim() const { return !IsClaimed(); }
    // None when already claimed today.
    std::optional<BaseItem> Claim(bool canShowPopup);

    BaseItem RewardItem;
    Signal<> OnRefresh;
};

class DailyGemPackController {
public:
    void Init();
    bool IsActive() const;
    bool IsClaimed() const;
    bool CanClaim() const { return !IsClaimed(); }
    bool CanShowNoti() const { return !IsClaimed() && IsActive(); }
    // None when claimed today or not bought.
    std::optional<BaseItem> Claim(bool canShowPopup);

    BaseItem RewardItem;
    Signal<> OnRefresh;
};

class MonthlyPackController : public BundleShopController {
public:
    void Init(IAPPackageID iapPackageId) override;
    bool IsActiveMonthlyPack() const;
    std::int64_t GetTimeRemain() const;
    bool CanClaim() const;
    bool CanShowNoti() const;
    // None when claimed today or not active.
    std::optional<std::vector<BaseItem>> Claim(bool canShowPopup);
    void NewDay();

    MonthlyPackProgress& monthlyPackProgress() const;
    const MonthlyPackConfig& monthlyPackConfig() const;
};

} // namespace ostrabay

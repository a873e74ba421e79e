// The starter packs: each is paid once and then collected one day at a time. Each is also a bundle of the same id,
// whose trigger offers it and whose limit sells it out.
#pragma once

#include "data/ids/IAPPackageID.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class BundleShopController;
struct StarterPackConfig;
struct StarterPackProgress;

class StarterPackItemController {
public:
    void Init(IAPPackageID iapPackageId);
    bool CanShowButtonMainMenu() const;
    bool IsClaimAllDay() const;
    bool CanClaim() const;
    bool CanClaim(int dayIndex) const;
    bool IsClaimed(int dayIndex) const;
    // Today's rewards, with the VIP coins of the price on the first day; the next-day notice once today's are taken.
    void ClaimDay(const std::function<void()>& onRefresh, bool showNotiReward);
    void NewDay();
    std::string GetLocalizedPrice() const;
    int DayCount() const;

    IAPPackageID iapPackageId{};
    // The bundle of the same id, of the live hub's shop; null when the pack is not among its bundles.
    BundleShopController* BundleController() const;
    const StarterPackConfig& Config() const;
    StarterPackProgress& UserData() const;
};

class StarterPackController {
public:
    void Init();
    StarterPackItemController* GetController(int index);
    StarterPackItemController* GetController(IAPPackageID id);
    int Count() const { return static_cast<int>(_controllers.size()); }
    bool CanShowButtonMainMenu() const;
    bool CanShowNoti() const;
    void SelectTabCanClaim();
    std::string GetAnalytic() const;
    // The package hook: the pack is bought and its first day paid at once.
    void BuyComplete(IAPPackageID id);
    void NewDay();

    int TabSelect = 0;

private:
    std::vector<std::unique_ptr<StarterPackItemController>> _controllers;
};

} // namespace ostrabay

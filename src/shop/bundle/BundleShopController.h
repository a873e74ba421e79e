// One bundle: a package offered once its triggers have passed, for a limited time when it has a duration, until it is
// bought up. Its trigger time and bought count live in the save.
#pragma once

#include "data/ids/IAPPackageID.h"
#include "engine/core/Signal.h"
#include "shop/bundle/BundleTriggers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

struct BundleShopConfig;
struct BundleShopProgress;

class BundleShopController {
public:
    virtual ~BundleShopController() = default;

    virtual void Init(IAPPackageID iapPackageId);
    // Triggers once: when its only trigger is None, or all its triggers pass. A bundle whose only trigger is
    // NotTrigger is triggered only by code that sets its time. The change is saved with the next save.
    void Trigger();
    bool PassAllTrigger() const;
    bool CanShow() const;
    bool CanBuy() const;
    bool IsBought() const;
    // The purchase-limit notice when bought up, else the purchase.
    void Buy();
    // Counts one purchase and saves; the common grant calls it.
    void BuyComplete();
    std::string GetLimit() const;
    std::string GetProfit() const;
    std::string GetLocalizedPrice(bool bought) const;
    // Seconds; negative once expired.
    std::int64_t GetTimeRemain() const;

    IAPPackageID iapPackageId{};
    // Null for a package without a bundle config. Both are found again at each use, since a cloud load replaces the
    // save.
    const BundleShopConfig* Config() const;
    BundleShopProgress& UserData() const;
    Signal<> OnRefresh;

private:
    std::vector<std::unique_ptr<IBundleTrigger>> _triggers;
};

} // namespace ostrabay

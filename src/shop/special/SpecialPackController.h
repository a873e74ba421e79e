// A daily, weekly or monthly pack of the limited offers: bought a set number of times each period, for money or, when
// it has no price, for a rewarded video.
#pragma once

#include "data/ids/IAPPackageID.h"

#include <functional>
#include <string>

namespace ostrabay {

struct BundleShopProgress;
struct SpecialPackConfig;

class SpecialPackController {
public:
    using Refresh = std::function<void(SpecialPackController&)>;

    void Init(IAPPackageID iapPackageId);
    bool CanBuy() const;
    bool IsLimit() const { return !CanBuy(); }
    // Paid packs: the purchase-limit notice at the limit, else the purchase.
    void Buy();
    // The video was watched: the rewards, then the count.
    void OnShowAdsComplete(const Refresh& onRefresh);
    // Counts one purchase and saves.
    void BuyComplete(const Refresh& onRefresh);
    void Reset();
    std::string GetLimit() const;
    std::string GetProfit() const;
    std::string GetLocalizedPrice() const;

    IAPPackageID iapPackageId{};
    // Null for a package without a special-pack config.
    const SpecialPackConfig* Config() const;
    bool IsAds = false;
    BundleShopProgress& UserData() const;
};

} // namespace ostrabay

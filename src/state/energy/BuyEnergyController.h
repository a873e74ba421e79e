// Energy bought a few times a day, by watching a rewarded video or with gems, with the day's counts in the inventory.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <string>

namespace ostrabay {

class Inventory;

class BuyEnergyController : public Object {
public:
    void Init();
    // From the day's rollover: both counts back to zero.
    void NewDay();

    bool CanBuyEnergyByAds() const;
    bool CanBuyEnergyByGem() const;
    // Each refuses with the purchase-limit notice, or the wallet's own popup for too few gems.
    void BuyEnergyByAds();
    void BuyEnergyByGem();
    // "left/limit" of today.
    std::string GetLimitAds() const;
    std::string GetLimitGem() const;

    // The live save record's, read afresh; null while none is loaded.
    Inventory* UserData() const;
    const BaseItem& SpentGem() const { return _spentGem; }
    const BaseItem& RewardEnergyByGem() const { return _rewardEnergyByGem; }
    const BaseItem& RewardEnergyByAds() const { return _rewardEnergyByAds; }

    // After every purchase and at each new day.
    Signal<> OnRefresh;

private:
    void OnShowAdsComplete();
    void CountPurchase();

    BaseItem _spentGem;
    BaseItem _rewardEnergyByGem;
    BaseItem _rewardEnergyByAds;
};

} // namespace ostrabay

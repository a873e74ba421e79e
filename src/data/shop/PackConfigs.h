#pragma once

#include "data/ids/IAPPackageID.h"
#include "data/items/RewardConfig.h"

#include <deque>

namespace ostrabay {

// The rows of the shop catalogue that are neither packages nor exchanges.

// The product that the platform's store sells for a package.
struct IAPConfig {
    IAPPackageID iapKey{};
    std::string iapPackageId;

    FIELDS(IAPConfig, iapKey, iapPackageId)
};

struct StarterPackConfigCsv : RewardConfigCsv {
    IAPPackageID iapPackageId{};
};

// A pack that pays out day by day.
struct StarterPackConfig {
    IAPPackageID iapPackageId{};
    std::deque<RewardConfig> days;
    bool isAuthored = true; // False for the blank row that a look-up made for an unknown package.

    bool CanBeBought() const { return isAuthored; }
    RewardConfig& GetDay(int id);

    void Convert(const StarterPackConfigCsv& row);

    FIELDS(StarterPackConfig, iapPackageId, days)
};

struct MonthlyPackConfig {
    std::vector<BaseItem> rewardsDaily;
    float increaseIdleReward = 10; // Percent.
    int increaseMaxEnergy = 20;

    FIELDS(MonthlyPackConfig, rewardsDaily, increaseIdleReward, increaseMaxEnergy)
};

struct GemConversionCsv {
    int gemQuantity = 0;
    BaseItemConfig reward;
};

// The price of an item in gems.
struct GemConversion {
    int gemQuantity = 0;
    BaseItem itemInput;  // What is priced.
    BaseItem itemOutput; // The gems.

    void Convert(const GemConversionCsv& row);

    FIELDS(GemConversion, gemQuantity, itemInput, itemOutput)
};

} // namespace ostrabay

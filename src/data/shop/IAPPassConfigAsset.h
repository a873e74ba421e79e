#pragma once

#include "data/ids/BattlePassType.h"
#include "data/ids/IAPPackageID.h"
#include "data/items/BaseItemConfig.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

struct IAPPassLevelConfigCsv {
    IAPPassType iapPassType{};
    int level = 0;
    int exp = 0;
    BaseItemConfig reward;
    IAPPackageID iapPackageId{};
};

struct IAPPassLevelConfig {
    int level = 0;
    int exp = 0;                   // The event progress that reaches this level.
    IAPPackageID iapPackageID{};   // Unlocks this level's premium reward.
    std::vector<BaseItem> rewards; // Free, premium.

    void Convert(const IAPPassLevelConfigCsv& row);

    FIELDS(IAPPassLevelConfig, level, exp, iapPackageID, rewards)
};

struct IAPPassConfig {
    IAPPassType iapPassType{};
    OrderedMap<int, IAPPassLevelConfig> levels;

    IAPPassLevelConfig& GetLevelConfig(int level);
    // The first level that needs no more than `exp`, else level 0; null when there is neither.
    const IAPPassLevelConfig* GetLevelConfigByExp(int exp) const;

    FIELDS(IAPPassConfig, iapPassType, levels)
};

// The paid passes of the hero events, whose levels are bought one by one.
struct IAPPassConfigAsset {
    OrderedMap<IAPPassType, IAPPassConfig> iapPass;
    std::vector<IAPPassLevelConfigCsv> iapPassCsv;

    IAPPassConfig& GetIAPPassConfig(IAPPassType type);
    void ConvertIAPPass();

    FIELDS(IAPPassConfigAsset, iapPass)
};

} // namespace ostrabay

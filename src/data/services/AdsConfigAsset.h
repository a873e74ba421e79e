#pragma once

#include "data/ids/AdsType.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <vector>

namespace ostrabay {

// The limit of one rewarded-ad placement.
struct AdsConfig {
    AdsType adsType = AdsType::None;
    TimeRemainType timeRemainType = TimeRemainType::Time;
    int limit = 0;         // Ads in one period.
    std::int64_t time = 0; // The wait of the Time kind, in seconds.

    FIELDS(AdsConfig, adsType, timeRemainType, limit, time)
};

// The limits of all rewarded-ad placements.
struct AdsConfigAsset {
    std::vector<AdsConfig> configs;

    // Builds the index that GetIAPConfig reads. Start-up does not call it: the game controller walks `configs`.
    void Init();
    const AdsConfig* GetIAPConfig(AdsType type) const;

    FIELDS(AdsConfigAsset, configs)

private:
    OrderedMap<AdsType, AdsConfig> _adsConfigs;
};

} // namespace ostrabay

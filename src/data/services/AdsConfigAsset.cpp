/*
 * Indexes the ad limits by placement for look-up by type; the index stays empty until Init runs.
 */
#include "data/services/AdsConfigAsset.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(AdsConfigAsset, "AdsConfigAsset");

void AdsConfigAsset::Init() {
    _adsConfigs.clear();
    for (const AdsConfig& config : configs) {
        // The first config of a placement wins and later duplicates are ignored.
        _adsConfigs.try_emplace(config.adsType, config);
    }
}

const AdsConfig* AdsConfigAsset::GetIAPConfig(AdsType type) const {
    return Lookup::Find(_adsConfigs, type);
}

} // namespace ostrabay

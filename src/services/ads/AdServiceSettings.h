// The ads layer's keys and units: settings of the build, read once a run from ads.json in the data folder over the
// packaged defaults. The defaults name the one rewarded unit of the local network.
#pragma once

#include "services/ads/AdTypes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ostrabay {

struct AdServiceSettings {
    static constexpr const char* FileName = "ads.json";

    std::string androidAdNetworkAppKey;
    std::string androidAdNetworkBannerUnitId;
    std::string androidAdNetworkInterstitialUnitId;
    std::string androidAdNetworkRewardedVideoUnitId = "rewarded";
    BannerSize bannerSize = BannerSize::Standard;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    // Seconds.
    int baseRetryDelay = 1;
    int maxRetryAttemptRequest = 3;

    // Throws `ContentError` naming the file and line of a bad one.
    static AdServiceSettings Load(const std::filesystem::path& directory);
};

} // namespace ostrabay

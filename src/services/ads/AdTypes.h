// The values that travel with the ads layer's events.
#pragma once

#include "engine/core/Enum.h"

#include <optional>
#include <string>

namespace ostrabay {

ENUM(AdFormat, Unidentified = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, AppOpen = 4);
ENUM(AdPlatform, Unidentified = 0, IronSource = 1, Mediation = 2, Admob = 3);
ENUM(AdErrorCode, Unexpected = 0, NoAdToShow = 1, ServerResponseFailed = 2, NoInternet = 3,
     CannotShowWhileOtherShowing = 4, CannotLoadWhileOtherShowing = 5, ReachPlacementCapLimit = 6,
     ReachAdUnitDailyCapLimit = 7);
ENUM(BannerPosition, Top = 0, Bottom = 1);
ENUM(BannerSize, Standard = 0, Medium = 1, Large = 2, Smart = 3);
ENUM(AppState, Background = 0, Foreground = 1);

// Where an ad is shown: the name passed to the network and returned with its events.
struct AdPlacement {
    std::string Location;
};

struct AdError {
    std::optional<AdPlacement> Placement;
    AdErrorCode ErrorCode = AdErrorCode::Unexpected;
    std::string Message;
};

// One ad that was seen, and what it earned.
struct ImpressionData {
    AdPlatform AdPlatform = AdPlatform::Unidentified;
    std::string AdNetwork;
    std::string AdUnit;
    AdFormat AdFormat = AdFormat::Unidentified;
    std::string AdPlacement;
    std::string Currency;
    // In `Currency`, for this one impression.
    double Revenue = 0;

    std::string ToText() const;
};

struct RewardData {
    std::string RewardId;
    AdPlacement AdPlacement;
};

} // namespace ostrabay

// What the in-battle boost indicator shows: the bought boost fills it for good, an ad boost counts down.
#pragma once

#include <cstdint>
#include <string>

namespace ostrabay::Roguelike {

struct BoostIndicator {
    bool shown = false;
    bool counting = false; // False for the bought boost, which needs no further updates.
    float fill = 0;        // 0 to 1.
    std::string time;      // "MM:SS" of the ad boost left, in total minutes.
};

// `boostEnd` and `now` in seconds since 1970 UTC, read from the wall clock so that the game's time scale never
// stretches the boost.
BoostIndicator BoostIndicatorAt(bool bought, std::int64_t boostEnd, std::int64_t now);
// Minutes past an hour keep counting: 75 minutes read "75:00".
std::string FormatBoostTime(std::int64_t remainingSeconds);

} // namespace ostrabay::Roguelike

/*
 * Turns the purchase flag and two clock readings into the indicator's state and keeps nothing
 * between calls. The purchase is tested first, so it wins over a running countdown, and an end
 * time at or before now gives the hidden default.
 */
#include "roguelike/boost/BoostIndicator.h"

#include "data/Constant.h"

#include <algorithm>
#include <cstdio>

namespace ostrabay::Roguelike {

BoostIndicator BoostIndicatorAt(bool bought, std::int64_t boostEnd, std::int64_t now) {
    if (bought)
        return {.shown = true, .counting = false, .fill = 1, .time = {}};
    const std::int64_t remaining = boostEnd - now;
    if (remaining <= 0)
        return {};
    // More time left than the constant gives a ratio above 1; the clamp holds the bar full while
    // the text still shows the whole time.
    const float fill = static_cast<float>(remaining) / static_cast<float>(Constant::RougelikeTimeAddShowAds);
    return {.shown = true, .counting = true, .fill = std::clamp(fill, 0.f, 1.f), .time = FormatBoostTime(remaining)};
}

std::string FormatBoostTime(std::int64_t remainingSeconds) {
    const std::int64_t seconds = std::max<std::int64_t>(remainingSeconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

} // namespace ostrabay::Roguelike

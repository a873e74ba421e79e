// The units that follow the numbers of a span of time ("06d:11h", "+900/h", "5m"), in the player's language: each is
// a term, and the English letter where no terms are loaded.
#pragma once

#include <string>
#include <string_view>

namespace ostrabay::TimeUnits {

inline constexpr char Day[] = "time/day";
inline constexpr char Hour[] = "time/hour";
inline constexpr char Minute[] = "time/minute";
inline constexpr char Second[] = "time/second";

// The unit of the English letter d, h, m or s.
std::string Of(char letter);
// A pattern with its letters d, h, m and s in the player's units: "{0:00}d:{1:00}h" is "{0:00}天:{1:00}时" in Chinese.
std::string InUnits(std::string_view pattern);

} // namespace ostrabay::TimeUnits

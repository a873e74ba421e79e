// The display texts of numbers: cached small integers, stats, percentages, short counts with suffixes, time left,
// and the rounding and clamping that go with them. The decimal separator is a point in every language; only the
// units of time left are the player's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrabay::PelsoExtensions {

// The decimal text; texts from 0 to 999 are made once and shared.
std::string GetString(int64_t number);
// The same text as the cache holds, for callers that keep it: valid for the run. Null outside 0 to 999.
const std::string* CachedString(int64_t number);

// A whole stat without a point, else one decimal; a percent stat is a fraction (0.25 shows as 25%).
std::string GetStringStat(float statValue, bool isPercent);
// In percent already: 12.5 shows as "12.5%"; values below 0.1 take two decimals.
std::string GetPercent(float percentValue);

// Seconds of a span, by its largest non-zero component: "1d", "5h", "59m", "30s" (in the player's units).
std::string GetTimeExpires(double seconds);

} // namespace ostrabay::PelsoExtensions

namespace ostrabay::NumberExtensions {

inline constexpr std::array<std::string_view, 6> suffixes = {"", "K", "M", "B", "T", "Q"};
// The smallest number that gets a suffix.
inline constexpr int64_t MIN_VALUE = 1000;

// Truncated, never rounded up: 1250 gives "1.2K" and 999999 gives "999.9K". Numbers from 10^18 are shown in Q.
std::string FormatNumber(int64_t numberToFormat, int decimalPlaces);
// Truncated toward zero to a whole number first.
std::string FormatNumber(double numberToFormat, int decimalPlaces);
inline std::string FormatNumber(int numberToFormat, int decimalPlaces) {
    return FormatNumber(int64_t{numberToFormat}, decimalPlaces);
}
inline std::string FormatNumber(float numberToFormat, int decimalPlaces) {
    return FormatNumber(double{numberToFormat}, decimalPlaces);
}

} // namespace ostrabay::NumberExtensions

namespace ostrabay::NovikExtensions {

// Halves go to the even neighbour: 2.45 to one place is 2.4.
void NVRound(float& number, int nDP);
// Below `min` gives `min`; then above `max` gives `max`, so `max` wins when they cross.
void NVClamp(int& number, int min, int max);
float Pow(float number, float exponent);

} // namespace ostrabay::NovikExtensions

namespace ostrabay::MathUtil {

// The rounding of `NVRound`, as a result.
float FloatRound(float number, int nDP);

} // namespace ostrabay::MathUtil

namespace ostrabay::UIUtil {

// `PelsoExtensions::GetString`.
std::string GetString(int64_t number);

} // namespace ostrabay::UIUtil

/*
 * Turns numbers into the short texts that the interface shows. Whole numbers from 0 to 999 come
 * from a table built on first use, and the percent and plain integer paths share it. Stats choose
 * their decimals by whether a fraction is present, time spans by their largest part, and big
 * counts by powers of a thousand. The rounding and clamping helpers stand apart and keep no state.
 */
#include "foundation/format/NumberText.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "foundation/format/TimeUnits.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace ostrabay {

namespace {

constexpr int CachedCount = 1000;

// Filled once and never resized afterwards, which keeps the addresses given out by CachedString
// valid.
const std::vector<std::string>& SmallNumbers() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> list;
        list.reserve(CachedCount);
        for (int i = 0; i < CachedCount; ++i)
            list.push_back(std::to_string(i));
        return list;
    }();
    return texts;
}

// Whether the value reads as a whole number at one decimal: 5072.97 shows as 5073, not 5073.0.
// Only a value with no fraction at all: 2.04 is not whole, though it reads 2.0 at one decimal.
bool IsWhole(float value) {
    // The remainder is exact: 12 leaves 0, while 2.04 leaves about 0.04 and so keeps its decimal.
    // A negative whole number leaves -0, which still equals 0.
    return std::fmod(value, 1.f) == 0;
}

} // namespace

namespace PelsoExtensions {

const std::string* CachedString(int64_t number) {
    return number >= 0 && number < CachedCount ? &SmallNumbers()[static_cast<size_t>(number)] : nullptr;
}

std::string GetString(int64_t number) {
    const std::string* cached = CachedString(number);
    return cached ? *cached : std::to_string(number);
}

std::string GetStringStat(float statValue, bool isPercent) {
    if (isPercent)
        return GetPercent(statValue * 100);
    if (IsWhole(statValue))
        return std::to_string(Math::RoundToInt(statValue));
    return Format("{0:0.0}", statValue);
}

std::string GetPercent(float percentValue) {
    // Zero goes first, or the next branch would show it as "0.00%".
    if (percentValue == 0)
        return "0%";
    if (percentValue < 0.1f)
        return Format("{0:0.00}%", percentValue);
    if (IsWhole(percentValue))
        return GetString(Math::RoundToInt(percentValue)) + "%";
    return Format("{0:0.0}%", percentValue);
}

std::string GetTimeExpires(double seconds) {
    // Components of the span, each truncated toward zero as a span's parts are.
    const auto total = static_cast<int64_t>(seconds);
    // The first non-zero part wins and the rest is dropped: 90000 seconds is one day and one hour,
    // and shows as one day. Zero falls through to the seconds.
    if (const int64_t days = total / 86400; days > 0)
        return fmt::format("{}{}", days, TimeUnits::Of('d'));
    if (const int64_t hours = total / 3600 % 24; hours > 0)
        return fmt::format("{}{}", hours, TimeUnits::Of('h'));
    if (const int64_t minutes = total / 60 % 60; minutes > 0)
        return fmt::format("{}{}", minutes, TimeUnits::Of('m'));
    return fmt::format("{}{}", total % 60, TimeUnits::Of('s'));
}

} // namespace PelsoExtensions

namespace NumberExtensions {

std::string FormatNumber(int64_t numberToFormat, int decimalPlaces) {
    // Besides leaving small numbers without a suffix, this keeps zero and negatives away from the
    // logarithm.
    if (numberToFormat < MIN_VALUE)
        return std::to_string(numberToFormat);
    const auto magnitude = static_cast<int>(std::log10(static_cast<double>(numberToFormat)));
    // Each three powers of ten move one suffix on, and the cap holds the index at the last: 10^18
    // would ask for index 6, gets 5, and shows as "1000Q".
    const size_t index = std::min<size_t>(static_cast<size_t>(magnitude / 3), suffixes.size() - 1);
    const double scale = std::pow(10.0, decimalPlaces);
    // For 1250 at one place, 1.25 * 10 is 12.5, floored to 12, and 12 / 10 is 1.2. The format
    // below drops trailing zeros, so 2000 gives "2K".
    const double value =
        std::floor(static_cast<double>(numberToFormat) / std::pow(1000.0, static_cast<double>(index)) * scale) / scale;
    return fmt::format("{:.15g}", value) + std::string(suffixes[index]);
}

std::string FormatNumber(double numberToFormat, int decimalPlaces) {
    if (std::isnan(numberToFormat))
        return FormatNumber(int64_t{0}, decimalPlaces);
    // The limits lie just inside the 64-bit range, as converting a double beyond it is undefined.
    // NaN has to be dealt with before, since no clamp brings it into range.
    const double clamped = Math::Clamp(std::trunc(numberToFormat), -9.2e18, 9.2e18);
    return FormatNumber(static_cast<int64_t>(clamped), decimalPlaces);
}

} // namespace NumberExtensions

namespace NovikExtensions {

void NVRound(float& number, int nDP) {
    number = MathUtil::FloatRound(number, nDP);
}

void NVClamp(int& number, int min, int max) {
    if (number < min)
        number = min;
    if (number > max)
        number = max;
}

float Pow(float number, float exponent) {
    return std::pow(number, exponent);
}

} // namespace NovikExtensions

namespace MathUtil {

float FloatRound(float number, int nDP) {
    const auto m = static_cast<float>(std::pow(10.0, nDP));
    // Keeping the product in float matters for ties: 2.45f lies slightly above 2.45, but its float
    // product is exactly 24.5, which goes to 24. In double it would stay above the tie and give
    // 25.
    const float s = m * number;
    // The default rounding mode takes a tie to the even integer.
    return std::nearbyint(s) / m;
}

} // namespace MathUtil

namespace UIUtil {

std::string GetString(int64_t number) {
    return PelsoExtensions::GetString(number);
}

} // namespace UIUtil

} // namespace ostrabay

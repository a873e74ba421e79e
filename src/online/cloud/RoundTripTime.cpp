/*
 * Writes a DateTime as zoneless ISO text, with the time of day taken from the ticks since
 * midnight, and reads such text back.
 */
#include "online/cloud/RoundTripTime.h"

#include "engine/core/Format.h"

namespace ostrabay::RoundTripTime {

std::string Format(DateTime time) {
    const DateTime midnight = time.Midnight();
    const int64_t ticks = time.ticks - midnight.ticks;
    const int64_t seconds = ticks / DateTime::TicksPerSecond;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", time.year(), time.month(), time.day(),
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
                  static_cast<long long>(ticks % DateTime::TicksPerSecond));
    return text;
}

std::optional<DateTime> Parse(const std::string& text) {
    DateTime result;
    if (DateTime::TryParseIso(text, result))
        return result;
    // Only text that the first attempt refuses gets the "Z", so a zone already in the text is
    // kept.
    if (DateTime::TryParseIso(text + "Z", result))
        return result;
    return std::nullopt;
}

} // namespace ostrabay::RoundTripTime

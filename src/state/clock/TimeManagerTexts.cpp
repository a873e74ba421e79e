/*
 * Turns durations in whole seconds into countdown texts by integer division and remainders. Two
 * kinds of parts run through it: totals that keep growing (`Hours` of 90000 is 25) and remainders
 * that wrap (`HourOfDay` of 90000 is 1), and the choice between them decides what a text can show.
 * Patterns with unit letters go through `InUnits` before `Format` fills in the numbers. The
 * automatic forms pick one of the plain forms by comparing the duration with an hour or a day.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/format/TimeUnits.h"
#include "state/clock/TimeManager.h"

#include <exception>

namespace ostrabay {
namespace {

constexpr int64_t Minute = TimeManager::SecondsPerMinute;
constexpr int64_t Hour = TimeManager::SecondsPerHour;
constexpr int64_t Day = TimeManager::SecondsPerDay;
constexpr int64_t TenDays = 10 * Day;
constexpr int64_t ThreeHours = 3 * Hour;

int64_t Days(int64_t duration) {
    return duration / Day;
}
int64_t Hours(int64_t duration) {
    return duration / Hour;
}
int64_t Minutes(int64_t duration) {
    return duration / Minute;
}
int64_t HourOfDay(int64_t duration) {
    // The remainder drops the whole days first: 93784 % 86400 is 7384, and 7384 / 3600 gives 2.
    return duration % Day / Hour;
}
int64_t MinuteOfHour(int64_t duration) {
    return duration % Hour / Minute;
}
int64_t SecondOfMinute(int64_t duration) {
    return duration % Minute;
}

} // namespace

using TimeUnits::InUnits;

std::string TimeManager::FormatSecondsToDDHH(int64_t duration) {
    // Minutes and seconds are cut off, not rounded, so 1 to 3599 seconds read as zero days and
    // zero hours.
    return duration <= 0 ? "00:00:00:00" : Format(InUnits("{0:00}d:{1:00}h"), Days(duration), HourOfDay(duration));
}

std::string TimeManager::FormatSecondsToDDHHFull(int64_t duration) {
    return FormatSecondsToDDHH(duration);
}

std::string TimeManager::FormatSecondsToMMSS(int64_t duration) {
    // Minutes are a total, so an hour or more still shows in full: 3700 gives 61:40.
    return duration <= 0 ? "0:00" : Format("{0}:{1:00}", Minutes(duration), SecondOfMinute(duration));
}

std::string TimeManager::FormatSecondsToMMSSFull(int64_t duration) {
    // Minutes wrap at the hour: 3700 would give 1 minute 40, so the automatic forms come here only
    // below `Hour`.
    return duration <= 0 ? "00:00"
                         : Format(InUnits("{0:00}m:{1:00}s"), MinuteOfHour(duration), SecondOfMinute(duration));
}

std::string TimeManager::FormatSecondsToHHMM(int64_t duration) {
    // Hours run on past 24: 90000 gives 25 hours and 0 minutes.
    return duration <= 0 ? InUnits("00h00m")
                         : Format(InUnits("{0:00}h{1:00}m"), Hours(duration), MinuteOfHour(duration));
}

std::string TimeManager::FormatSecondsToHHMMFull(int64_t duration) {
    // Hours wrap at the day, so 90000 gives 1 hour here; a caller with a day or more to show needs
    // a form with days.
    return duration <= 0 ? "00:00:00" : Format(InUnits("{0:00}h:{1:00}m"), HourOfDay(duration), MinuteOfHour(duration));
}

std::string TimeManager::FormatSecondsToHHMMSS(int64_t duration) {
    return duration <= 0
               ? "00:00:00"
               : Format("{0:00}:{1:00}:{2:00}", Hours(duration), MinuteOfHour(duration), SecondOfMinute(duration));
}

std::string TimeManager::FormtSecondsToHHMMSSFull(int64_t duration) {
    // 90061 gives 1 hour, 1 minute and 1 second, without its day, where `FormatSecondsToHHMMSS`
    // gives 25:01:01.
    return duration <= 0 ? "00:00:00"
                         : Format(InUnits("{0:00}h:{1:00}m:{2:00}s"), HourOfDay(duration), MinuteOfHour(duration),
                                  SecondOfMinute(duration));
}

std::string TimeManager::FormtSecondsToDDHHMMSSFull(int64_t duration) {
    return duration <= 0 ? "00:00:00:00:00"
                         : Format(InUnits("{0:00}d:{1:00}h:{2:00}m:{3:00}s"), Days(duration), HourOfDay(duration),
                                  MinuteOfHour(duration), SecondOfMinute(duration));
}

std::string TimeManager::FormtSecondsToDDHHMM(int64_t duration) {
    if (duration <= 0)
        return "00:00:00:00";
    // Below a day the text changes shape, to hours and minutes with units; from a day on it is
    // bare digits, so 93780 gives 01:02:03 for days, hours and minutes.
    if (duration < Day)
        return FormatSecondsToHHMM(duration);
    return Format("{0:00}:{1:00}:{2:00}", Days(duration), HourOfDay(duration), MinuteOfHour(duration));
}

std::string TimeManager::FormtSecondsToDDHHMMFull(int64_t duration) {
    if (duration <= 0)
        return "00:00:00:00";
    if (duration < Day)
        return FormatSecondsToHHMMFull(duration);
    // A day count of one digit stays unpadded: 93780 has day 1, hour 02 and minute 03.
    return Format(InUnits(duration < TenDays ? "{0:0}d:{1:00}h:{2:00}m" : "{0:00}d:{1:00}h:{2:00}m"), Days(duration),
                  HourOfDay(duration), MinuteOfHour(duration));
}

std::string TimeManager::FormtSecondsToDD(int64_t duration) {
    return duration < Day ? InUnits("0d") : Format(InUnits("{0:00}d"), Days(duration));
}

std::string TimeManager::FormtSecondsToAuto(int64_t duration) {
    // Strictly more than a day: exactly 86400 falls through to the total-hours form and reads as
    // 24 hours and 0 minutes.
    if (duration > Day)
        return FormatSecondsToDDHH(duration);
    return duration < Hour ? FormatSecondsToMMSS(duration) : FormatSecondsToHHMM(duration);
}

// A whole day takes the day form: the hours-of-the-day form would show it as zero.
std::string TimeManager::FormtSecondsToAutoFull(int64_t duration) {
    if (duration >= Day)
        return FormatSecondsToDDHHFull(duration);
    return duration < Hour ? FormatSecondsToMMSSFull(duration) : FormatSecondsToHHMMFull(duration);
}

std::string TimeManager::FormtSecondsToAutoFullLong(int64_t duration) {
    if (duration >= Day)
        return FormtSecondsToDDHHMMSSFull(duration);
    return duration < Hour ? FormatSecondsToMMSSFull(duration) : FormtSecondsToHHMMSSFull(duration);
}

std::string TimeManager::FormtSecondsToAuto2(int64_t duration) {
    if (duration > Day)
        return Format(InUnits("{0:00}d{1:00}h"), Days(duration), HourOfDay(duration));
    if (duration < Hour)
        return FormatSecondsToMMSSFull(duration);
    // Total hours again, as exactly one day also ends up here and has to read as 24 hours, not
    // zero.
    return Format(InUnits("{0:00}h{1:00}m"), Hours(duration), MinuteOfHour(duration));
}

// The flag is true for zero and negative input as well, and flips just past three hours: 10800
// gives true, 10801 false.
std::pair<std::string, bool> TimeManager::FormatByAutoDetect(int64_t duration) {
    if (duration <= 0)
        return {"00:00:00", true};
    if (duration < Day)
        return {Format("{0:00}:{1:00}:{2:00}", Hours(duration), MinuteOfHour(duration), SecondOfMinute(duration)),
                duration <= ThreeHours};
    // With the whole days removed, `Hours` of the rest is the hour of the day: 93784 leaves 7384,
    // shown as 02:03:04 after 1 day.
    const int64_t rest = duration % Day;
    return {Format(InUnits("{0}d {1:00}:{2:00}:{3:00}"), Days(duration), Hours(rest), MinuteOfHour(rest),
                   SecondOfMinute(rest)),
            false};
}

std::string TimeManager::FormatSecondsToDDHHMMSS(int64_t time, const std::string& formatDay,
                                                 const std::string& formatHour, const std::string& formatMinutes,
                                                 const std::string& formatSeconds) {
    // The pattern is filled on first use and lives in the object, so this method needs an
    // instance.
    if (_formatDDHHMMSS.empty())
        _formatDDHHMMSS = "{0}:{1}:{2}:{3}";
    try {
        // Number and unit are joined first, so the pattern receives four ready texts: 93784 with
        // d, h, m and s gives 1d:2h:3m:4s.
        return Format(_formatDDHHMMSS, std::to_string(Days(time)) + formatDay,
                      std::to_string(HourOfDay(time)) + formatHour, std::to_string(MinuteOfHour(time)) + formatMinutes,
                      std::to_string(SecondOfMinute(time)) + formatSeconds);
    } catch (const std::exception& failure) {
        // A failure to format is logged and answered with four zeros in the same pattern, without
        // units.
        Log::Error("{0}", failure.what());
        return Format(_formatDDHHMMSS, 0, 0, 0, 0);
    }
}

} // namespace ostrabay

/*
 * Converts between tick counts and the UTC calendar, using the `std::chrono` date types for the
 * calendar rules. Reading a point goes through `DayOf`, which finds its day, and the calendar
 * getters build on that. Writing goes through `FromDate`, which `TryParseIso` calls once it has
 * checked each part of its text.
 */
#include "state/clock/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace ostrabay {
namespace {

using namespace std::chrono;

// Rounds down, not toward zero, so points before 1970 land on the right day: tick -1 belongs to
// 1969-12-31, not to 1970-01-01.
sys_days DayOf(const DateTime& time) {
    return floor<days>(sys_time<duration<int64_t, std::ratio<1, 10'000'000>>>(
        duration<int64_t, std::ratio<1, 10'000'000>>(time.ticks)));
}

year_month_day DateOf(const DateTime& time) {
    return year_month_day(DayOf(time));
}

// Reads `count` digits at `at`, moving past them.
bool ReadNumber(const std::string& text, size_t& at, size_t count, int& value) {
    if (at + count > text.size())
        return false;
    // `from_chars` stops at the first character it can't use, so "1:" read as two digits ends
    // early and is refused.
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
    if (error != std::errc() || end != text.data() + at + count)
        return false;
    at += count;
    return true;
}

bool Expect(const std::string& text, size_t& at, char character) {
    if (at >= text.size() || text[at] != character)
        return false;
    ++at;
    return true;
}

} // namespace

// Does not check its input, so callers must pass a real date. The time is simply added to the day:
// 1970-01-02 01:00:00 gives 1 * 86400 + 3600 = 90000 seconds.
DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const sys_days date = std::chrono::year(year) / month / day;
    return FromSeconds(date.time_since_epoch().count() * 86400 + hour * 3600 + minute * 60 + second);
}

bool DateTime::TryParseIso(const std::string& text, DateTime& result) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadNumber(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadNumber(text, at, 2, second))
        return false;
    // `ok()` knows the month lengths and leap years, so February 30 is refused here, before
    // `FromDate` sees it.
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return false;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int64_t scale = TicksPerSecond;
        const size_t first = at;
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks. From the eighth digit on the scale is 0, so further digits are read
        // past but add nothing.
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            if (scale /= 10; scale > 0)
                fraction += (text[at] - '0') * scale;
        // A point with no digit after it is refused.
        if (at == first)
            return false;
    }
    int offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at++] == '-' ? -1 : 1;
        int offsetHours = 0, offsetMinute = 0;
        if (!ReadNumber(text, at, 2, offsetHours) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, offsetMinute) ||
            offsetHours > 23 || offsetMinute > 59)
            return false;
        offsetMinutes = sign * (offsetHours * 60 + offsetMinute);
    } else {
        // A time without a zone says nothing certain about UTC.
        return false;
    }
    // Anything left after the zone makes the whole text invalid.
    if (at != text.size())
        return false;
    // The offset is how far local time is ahead of UTC, so it is subtracted: 10:00 at +02:00
    // becomes 08:00 UTC. `result` is first written here, so a failed parse leaves it unchanged.
    result = FromDate(year, month, day, hour, minute, second).AddSeconds(-int64_t{offsetMinutes} * 60);
    result.ticks += fraction;
    return true;
}

DateTime DateTime::Midnight() const {
    return FromSeconds(DayOf(*this).time_since_epoch().count() * 86400);
}

DayOfWeek DateTime::dayOfWeek() const {
    // `c_encoding` counts from Sunday as 0, so the order of `DayOfWeek` must stay as it is.
    return static_cast<DayOfWeek>(weekday(DayOf(*this)).c_encoding());
}

int DateTime::year() const {
    return static_cast<int>(DateOf(*this).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).day()));
}

int DateTime::DaysInMonth() const {
    const year_month_day date = DateOf(*this);
    // Asks the calendar for the month's last day, which gives 29 for February 2024.
    return static_cast<int>(
        static_cast<unsigned>(year_month_day_last(date.year(), month_day_last(date.month())).day()));
}

std::string DateTime::ToText() const {
    // Never negative, even before 1970, because `Midnight` rounds down. 13:05:00 gives 47100,
    // which splits into 13, 5 and 0 below; fractions of a second are dropped.
    const int64_t second = (ticks - Midnight().ticks) / TicksPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(),
                  static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return text;
}

} // namespace ostrabay

// A point on the UTC calendar, in steps of 100 ns since 1970-01-01 00:00:00, with the calendar questions the game asks.
#pragma once

#include <cstdint>
#include <string>

namespace ostrabay {

// Numbered from Sunday, as the calendar tables are.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    int64_t ticks = 0;

    static DateTime FromSeconds(int64_t seconds) { return {seconds * TicksPerSecond}; }
    static DateTime FromMilliseconds(int64_t milliseconds) { return {milliseconds * TicksPerMillisecond}; }
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // ISO 8601 with a zone ("2024-05-01T10:00:00+02:00", "...Z", fractions allowed); none for anything else.
    static bool TryParseIso(const std::string& text, DateTime& result);

    // Whole units since 1970, cut toward zero.
    int64_t seconds() const { return ticks / TicksPerSecond; }
    int64_t milliseconds() const { return ticks / TicksPerMillisecond; }
    int64_t days() const { return ticks / TicksPerDay; }

    // The calendar day that holds this point, at 00:00:00.
    DateTime Midnight() const;
    DayOfWeek dayOfWeek() const;
    int year() const;
    int month() const;
    int day() const;
    int DaysInMonth() const;
    // "2024-06-09 13:05:00"
    std::string ToText() const;

    DateTime AddSeconds(int64_t seconds) const { return {ticks + seconds * TicksPerSecond}; }
    DateTime AddMilliseconds(int64_t milliseconds) const { return {ticks + milliseconds * TicksPerMillisecond}; }
    DateTime AddDays(int64_t days) const { return {ticks + days * TicksPerDay}; }

    auto operator<=>(const DateTime&) const = default;
};

} // namespace ostrabay

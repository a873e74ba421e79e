// The game clock as countdowns see it: the time now, the time left in the day, week and month, and the formatters of
// a duration. The game's clock registers itself; until it does, the device's UTC time serves and every format shows
// plain seconds.
#pragma once

#include "ui/countdown/TimeRemainFormatType.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ostrabay {

struct CountdownClock {
    std::function<int64_t()> nowInSeconds;
    std::function<int64_t()> timeRemainOfDaySeconds;
    std::function<int64_t()> timeRemainEndOfWeekSeconds;
    std::function<int64_t()> timeRemainEndOfMonthSeconds;
    // Every format but SS, which is always the number of seconds and "s".
    std::function<std::string(TimeRemainFormatType, int64_t seconds)> format;

    int64_t Now() const;
    int64_t RemainOfDay() const;
    int64_t RemainOfWeek() const;
    int64_t RemainOfMonth() const;
    std::string Format(TimeRemainFormatType type, int64_t seconds) const;
};

} // namespace ostrabay

/*
 * Calls the registered function for each value and falls back separately where one is not set. A
 * game that registers only its time thus has the day worked out from that time.
 */
#include "ui/countdown/CountdownClock.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cmath>

namespace ostrabay {
namespace {

constexpr int64_t SecondsOfDay = 86400;

} // namespace

int64_t CountdownClock::Now() const {
    return nowInSeconds ? nowInSeconds() : static_cast<int64_t>(std::floor(Application::utcNow()));
}

int64_t CountdownClock::RemainOfDay() const {
    // A time of 90000 is 3600 into its day and leaves 82800; exactly at the start of a day the
    // result is the full 86400, not 0.
    return timeRemainOfDaySeconds ? timeRemainOfDaySeconds() : SecondsOfDay - Now() % SecondsOfDay;
}

int64_t CountdownClock::RemainOfWeek() const {
    if (timeRemainEndOfWeekSeconds)
        return timeRemainEndOfWeekSeconds();
    Log::Warning("A countdown asked for the end of the week before the game clock was set up");
    return RemainOfDay();
}

int64_t CountdownClock::RemainOfMonth() const {
    if (timeRemainEndOfMonthSeconds)
        return timeRemainEndOfMonthSeconds();
    Log::Warning("A countdown asked for the end of the month before the game clock was set up");
    return RemainOfDay();
}

std::string CountdownClock::Format(TimeRemainFormatType type, int64_t seconds) const {
    // Without a formatter, 75 seconds shows as "75s" whatever the type.
    if (type != TimeRemainFormatType::SS && format)
        return format(type, seconds);
    return std::to_string(seconds) + "s";
}

} // namespace ostrabay

/*
 * Fills the shared `CountdownClock` with functions that read a `TimeManager` and with the
 * formatter that turns seconds into text. The countdowns thus reach the game clock through that
 * one shared object. `Register` has to run before they can show game time, and `Unregister`
 * empties the object again.
 */
#include "state/clock/CountdownFormats.h"

#include "engine/core/Shared.h"
#include "state/clock/TimeManager.h"
#include "ui/countdown/CountdownClock.h"

namespace ostrabay::CountdownFormats {
namespace {

std::string Write(TimeRemainFormatType type, int64_t seconds) {
    switch (type) {
    case TimeRemainFormatType::MMSS: return TimeManager::FormatSecondsToMMSS(seconds);
    case TimeRemainFormatType::HHMM: return TimeManager::FormatSecondsToHHMM(seconds);
    case TimeRemainFormatType::HHMMFull: return TimeManager::FormatSecondsToHHMMFull(seconds);
    case TimeRemainFormatType::DDHH: return TimeManager::FormatSecondsToDDHH(seconds);
    case TimeRemainFormatType::DDHHFull: return TimeManager::FormatSecondsToDDHHFull(seconds);
    case TimeRemainFormatType::Auto: return TimeManager::FormtSecondsToAuto(seconds);
    case TimeRemainFormatType::AutoFull: return TimeManager::FormtSecondsToAutoFull(seconds);
    case TimeRemainFormatType::DD: return TimeManager::FormtSecondsToDD(seconds);
    case TimeRemainFormatType::DDHHMMFull: return TimeManager::FormtSecondsToDDHHMMFull(seconds);
    case TimeRemainFormatType::DDHHMMSSFull: return TimeManager::FormtSecondsToDDHHMMSSFull(seconds);
    case TimeRemainFormatType::AutoFullLong: return TimeManager::FormtSecondsToAutoFullLong(seconds);
    case TimeRemainFormatType::DDHHMM: return TimeManager::FormtSecondsToDDHHMM(seconds);
    case TimeRemainFormatType::Auto2: return TimeManager::FormtSecondsToAuto2(seconds);
    // A type without a case gets the bare count, so 90 gives "90s".
    default: return std::to_string(seconds) + "s";
    }
}

} // namespace

void Register(const TimeManager& time) {
    CountdownClock& clock = Shared<CountdownClock>();
    // This and the next three lambdas hold `time` by reference, not a copy, so each call reads the
    // current time.
    clock.nowInSeconds = [&time] { return time.NowInSeconds(); };
    clock.timeRemainOfDaySeconds = [&time] { return time.TimeRemainOfDaySeconds(); };
    clock.timeRemainEndOfWeekSeconds = [&time] { return time.TimeRemainEndOfWeekSeconds(); };
    clock.timeRemainEndOfMonthSeconds = [&time] { return time.TimeRemainEndOfMonthSeconds(); };
    clock.format = Write;
}

void Unregister() {
    // Assigning a default `CountdownClock` drops the lambdas and their references to the
    // `TimeManager`. If no shared clock is found, there is nothing to clear.
    if (CountdownClock* clock = FindShared<CountdownClock>())
        *clock = {};
}

} // namespace ostrabay::CountdownFormats

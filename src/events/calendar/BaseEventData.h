// One entry of the event calendar: when an event of one kind runs, and how its run is cut into seasons. The dates
// arrive as text and become whole seconds since 1970 UTC at `Init`, which also works out the season running now.
#pragma once

#include "data/ids/EventConfigType.h"

#include <cstdint>
#include <string>

namespace ostrabay {

class Json;

struct BaseEventData {
    // The keys of the calendar's text.
    int Id = 0;
    bool IsActive = false;
    std::string StartTime; // "2026-01-01T00:00:00", with or without a trailing Z: always UTC.
    std::string EndTime;   // The last moment that is still open.
    int ConfigId = 0;
    std::int64_t TimeSeason = 0;      // Seconds of one season.
    std::int64_t TimeTotalSeason = 0; // Seconds of a season and the pause after it.
    int SeasonId = 0;                 // The operators' campaign number.
    std::string Note;

    // Worked out by `Init`.
    EventConfigType EventType = EventConfigType::None;
    std::int64_t TimeStart = 0;
    std::int64_t TimeEnd = 0;
    int IndexSeason = 0; // Counted from 0 at `TimeStart`; cut toward zero, so before the start too.
    std::int64_t TimeStartSeason = 0;
    std::int64_t TimeEndSeason = 0; // The first second after the season.
    std::int64_t TimeMaintenanceSeason = 0;

    // A date that is missing or cannot be read: the first day of year 1, long before any event.
    static std::int64_t DateToSeconds(const std::string& text);
    // One entry of the calendar's text. A key of the wrong type, a value out of its range or a kind that is not
    // declared make it false and say which, in `error`; a missing key keeps its default.
    static bool FromJson(const Json& json, BaseEventData& entry, std::string& error);

    // Converts the dates and, when the entry has seasons, finds the one running at `now`.
    void Init(std::int64_t now);
    bool IsOpen(std::int64_t now) const { return IsActive && TimeStart <= now && now <= TimeEnd; }
    bool IsInSeason(std::int64_t now) const { return TimeRemainSeason(now) > 0; }
    // Negative once the season is over.
    std::int64_t TimeRemainSeason(std::int64_t now) const { return TimeEndSeason - now; }
    std::int64_t TimeStartNextSeason(std::int64_t now) const { return TimeEndSeason + TimeMaintenanceSeason - now; }
    // 0 on a season's first day.
    int DayInSeason(std::int64_t now) const;
};

} // namespace ostrabay

// The one clock of every timed feature: device UTC until a server time is known, then server time for the rest of the
// run, so that moving the device clock does not move the game's days. Also the calendar boundaries of the rollover and
// the texts of every countdown. Times are whole seconds since 1970 UTC unless a `DateTime` is named.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "state/clock/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace ostrabay {

class TimeManager : public Object {
public:
    static constexpr int64_t SecondsPerMinute = 60;
    static constexpr int64_t SecondsPerHour = 3600;
    static constexpr int64_t SecondsPerDay = 86400;

    static constexpr DateTime Jan1st1970{};

    // Seconds that the developer tools add to the server time when it is set.
    void SetDeveloperOffset(std::function<int64_t()> offset) { _developerOffset = std::move(offset); }

    // Called after each successful sync, once the clock runs on the server's time: the hub refreshes there.
    void SetOnSynced(std::function<void()> onSynced) { _onSynced = std::move(onSynced); }
    // Asks the network time server, then the web time service; sets the clock from the first answer. Both failing
    // leaves the clock as it was, for a later sync to try again.
    Task<> SyncTime();

    // A later sync never moves a synced clock.
    void Setup(DateTime timeServer, bool isSyncSuccess);
    bool IsSyncedTimeWithServer() const { return _isSynced; }

    DateTime Now() const;
    DateTime NowLocal() const;
    int64_t NowInSeconds() const { return Now().seconds(); }
    int64_t NowInSecondsLocal() const { return NowLocal().seconds(); }
    int64_t NowInDays() const { return Now().days(); }
    float GetRealtimeSinceStartup() const;

    // For the developer tools.
    void AddTimeServer(int64_t seconds);
    void SetTimeCountCurrent();
    int64_t GetTimeCountSeconds() const;

    void ExecuteIfSyncedTime(const std::function<void()>& action) const;

    float GetDeltaTime() const;
    void SetTimeScale(float scale);
    float GetTimeScale() const;

    // Boundaries of today, this week and this month on the UTC calendar, from `Now`.
    DateTime EndTimeOfDay() const;
    int64_t EndTimeOfDaySeconds() const;
    // 0 during the last second of the day.
    int64_t TimeRemainOfDaySeconds() const;
    int64_t GetEndTimeOfDaySeconds(int day) const;
    DateTime StartTimeOfDay() const;
    int64_t StartTimeOfDaySeconds() const;
    DateTime GetMidnightTime() const;
    // The device's own calendar day, ending at 23:59:59.999 of its zone; the ticks count that zone's wall clock.
    DateTime EndTimeOfDayLocal() const;
    // Today included.
    DateTime EndTimeDayOfWeek(DayOfWeek dayOfWeek) const;
    int64_t EndTimeDayOfWeekSeconds(DayOfWeek dayOfWeek) const;
    // The next Monday 00:00:00; on a Monday, the one a week later.
    int64_t GetEndTimeOfWeekSeconds() const;
    int64_t TimeRemainEndOfWeekSeconds() const;
    DateTime EndTimeLastDayOfMonth() const;
    int64_t EndTimeDayOfMonthSeconds() const;
    int64_t GetEndTimeOfMonthSeconds() const;
    int64_t TimeRemainEndOfMonthSeconds() const;

    static DateTime GetDateTimeFromSeconds(int64_t time) { return DateTime::FromSeconds(time); }
    static DateTime ToDateTimeFromSeconds(int64_t seconds) { return DateTime::FromSeconds(seconds); }
    static DateTime ToDateTimeFromMiliseconds(int64_t miliseconds) { return DateTime::FromMilliseconds(miliseconds); }
    static int64_t DateTimeToSeconds(DateTime date) { return date.seconds(); }
    static int64_t ToSeconds(DateTime dateTime) { return dateTime.seconds(); }
    static int64_t ToSeconds(DateTime date, int64_t timeSeconds) { return date.AddSeconds(timeSeconds).seconds(); }
    static int64_t ToMiliseconds(DateTime dateTime) { return dateTime.milliseconds(); }
    static int64_t ToDays(DateTime dateTime) { return dateTime.days(); }
    static int64_t ToDays(int64_t seconds) { return ToDateTimeFromSeconds(seconds).days(); }
    static int64_t DayFromTime(int64_t seconds) { return seconds / SecondsPerDay; }
    // 20240609
    static int FormatTimeToDays(DateTime timeInput);
    // "2024-06-09"
    static std::string FormatSecondsToYYYYMMDD(int64_t time);

    // Countdown texts of a duration in seconds.
    static std::string FormatSecondsToDDHH(int64_t duration);
    static std::string FormatSecondsToDDHHFull(int64_t duration);
    static std::string FormatSecondsToMMSS(int64_t duration);
    static std::string FormatSecondsToMMSSFull(int64_t duration);
    static std::string FormatSecondsToHHMM(int64_t duration);
    static std::string FormatSecondsToHHMMFull(int64_t duration);
    static std::string FormatSecondsToHHMMSS(int64_t duration);
    static std::string FormtSecondsToHHMMSSFull(int64_t duration);
    static std::string FormtSecondsToDDHHMMSSFull(int64_t duration);
    static std::string FormtSecondsToDDHHMM(int64_t duration);
    static std::string FormtSecondsToDDHHMMFull(int64_t duration);
    static std::string FormtSecondsToDD(int64_t duration);
    static std::string FormtSecondsToAuto(int64_t duration);
    static std::string FormtSecondsToAutoFull(int64_t duration);
    static std::string FormtSecondsToAutoFullLong(int64_t duration);
    static std::string FormtSecondsToAuto2(int64_t duration);
    // The text, and whether the duration is at most three hours.
    static std::pair<std::string, bool> FormatByAutoDetect(int64_t duration);
    // Days, hours of the day, minutes and seconds, each unpadded and followed by its unit's text.
    std::string FormatSecondsToDDHHMMSS(int64_t time, const std::string& formatDay, const std::string& formatHour,
                                        const std::string& formatMinutes, const std::string& formatSeconds);

private:
    void CompleteSync(DateTime serverTime);

    std::function<int64_t()> _developerOffset;
    std::function<void()> _onSynced;
    bool _isSynced = false;
    // Server time at the sync, and the real clock's reading then: the synced clock runs on from that pair.
    DateTime _hadDateTime;
    double _syncRealtime = 0;
    std::string _formatDDHHMMSS;
};

} // namespace ostrabay

/*
 * Keeps the game's clock and works out the day, week and month limits from it. Until a successful
 * `Setup`, `Now` reads the device clock; afterwards it adds the real time elapsed since
 * `_syncRealtime` to the base `_hadDateTime`. Those two fields belong together, and the limits
 * below, except the local one, start from `Now`.
 */
#include "state/clock/TimeManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace ostrabay {
namespace {

DateTime FromRealSeconds(double seconds) {
    return {static_cast<int64_t>(std::floor(seconds * static_cast<double>(DateTime::TicksPerSecond)))};
}

// 86,399,999 ms, which added to a midnight gives 23:59:59.999.
constexpr int64_t LastMillisecondOfDay = (86400 * 1000) - 1;

} // namespace

void TimeManager::Setup(DateTime timeServer, bool isSyncSuccess) {
    // The first success wins and later calls change nothing. After a failure `_isSynced` stays
    // false, so `Setup` can be called again.
    if (_isSynced)
        return;
    _isSynced = isSyncSuccess;
    if (isSyncSuccess) {
        _hadDateTime = timeServer.AddSeconds(_developerOffset ? _developerOffset() : 0);
        _syncRealtime = Time::realtime();
    }
    Log::Info("[Time] Current time UTC: {0} (isSyncSuccess: {1})", Now().ToText(), isSyncSuccess);
}

DateTime TimeManager::Now() const {
    if (!_isSynced)
        return NowLocal();
    // The elapsed time is held at 0 or more, so `Now` can't fall behind the base.
    return {_hadDateTime.ticks + FromRealSeconds(std::max(Time::realtime() - _syncRealtime, 0.0)).ticks};
}

DateTime TimeManager::NowLocal() const {
    return FromRealSeconds(Application::utcNow());
}

float TimeManager::GetRealtimeSinceStartup() const {
    return static_cast<float>(std::max(Time::realtime(), 0.0));
}

void TimeManager::AddTimeServer(int64_t seconds) {
    // Moves the base, and so `Now` as well, but just once synced; before that `Now` does not use
    // the base.
    _hadDateTime = _hadDateTime.AddSeconds(seconds);
}

void TimeManager::SetTimeCountCurrent() {
    // `Now` must be read before `_syncRealtime` is reset, or the time elapsed since the last base
    // would be lost.
    _hadDateTime = Now();
    _syncRealtime = Time::realtime();
}

int64_t TimeManager::GetTimeCountSeconds() const {
    return (Now().ticks - _hadDateTime.ticks) / DateTime::TicksPerSecond;
}

void TimeManager::ExecuteIfSyncedTime(const std::function<void()>& action) const {
    if (action && _isSynced)
        action();
}

float TimeManager::GetDeltaTime() const {
    const float delta = Time::deltaTime();
    // A negative delta is replaced by the length of one step at the current time scale.
    return delta < 0 ? Time::timeScale() / Time::StepsPerSecond : delta;
}

void TimeManager::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}
float TimeManager::GetTimeScale() const {
    return Time::timeScale();
}

DateTime TimeManager::EndTimeOfDay() const {
    return Now().Midnight().AddMilliseconds(LastMillisecondOfDay);
}
int64_t TimeManager::EndTimeOfDaySeconds() const {
    // The day's last whole second, 23:59:59, so the remaining time reaches 0 one second before
    // midnight. The week and month ends below are the following midnight instead.
    return Now().Midnight().seconds() + SecondsPerDay - 1;
}
int64_t TimeManager::TimeRemainOfDaySeconds() const {
    return EndTimeOfDaySeconds() - NowInSeconds();
}
int64_t TimeManager::GetEndTimeOfDaySeconds(int day) const {
    return EndTimeOfDaySeconds() + day * SecondsPerDay;
}
DateTime TimeManager::StartTimeOfDay() const {
    // One millisecond past midnight, unlike `GetMidnightTime`; cut to seconds, both are the same.
    return Now().Midnight().AddMilliseconds(1);
}
int64_t TimeManager::StartTimeOfDaySeconds() const {
    return Now().Midnight().seconds();
}
DateTime TimeManager::GetMidnightTime() const {
    return Now().Midnight();
}

DateTime TimeManager::EndTimeOfDayLocal() const {
    const std::time_t now = static_cast<std::time_t>(std::floor(Application::utcNow()));
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0. The local date goes into the `DateTime` as
    // it stands, with no shift to UTC.
    return DateTime::FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)
        .AddMilliseconds(LastMillisecondOfDay);
}

DateTime TimeManager::EndTimeDayOfWeek(DayOfWeek dayOfWeek) const {
    const DateTime today = Now().Midnight();
    // Adding 7 keeps the remainder from going negative: on a Wednesday, asking for Monday gives (1
    // - 3 + 7) % 7 = 5 days ahead. Asking for today's weekday gives 0, so the end of today.
    const int ahead = (static_cast<int>(dayOfWeek) - static_cast<int>(today.dayOfWeek()) + 7) % 7;
    return today.AddDays(ahead).AddMilliseconds(LastMillisecondOfDay);
}

int64_t TimeManager::EndTimeDayOfWeekSeconds(DayOfWeek dayOfWeek) const {
    return EndTimeDayOfWeek(dayOfWeek).seconds();
}

int64_t TimeManager::GetEndTimeOfWeekSeconds() const {
    const DateTime today = Now().Midnight();
    // Weeks start on Monday, while the enum starts on Sunday. Sunday gives 6, so the week ends in
    // 1 day; Monday gives 0, so it ends in 7.
    const int sinceMonday = (static_cast<int>(today.dayOfWeek()) + 6) % 7;
    return today.AddDays(7 - sinceMonday).seconds();
}

int64_t TimeManager::TimeRemainEndOfWeekSeconds() const {
    return GetEndTimeOfWeekSeconds() - NowInSeconds();
}

DateTime TimeManager::EndTimeLastDayOfMonth() const {
    const DateTime now = Now();
    return DateTime::FromDate(now.year(), now.month(), now.DaysInMonth()).AddMilliseconds(LastMillisecondOfDay);
}

int64_t TimeManager::EndTimeDayOfMonthSeconds() const {
    return EndTimeLastDayOfMonth().seconds();
}
int64_t TimeManager::GetEndTimeOfMonthSeconds() const {
    // The last day's end is cut to 23:59:59, so one more second is 00:00:00 on the first of the
    // next month.
    return EndTimeDayOfMonthSeconds() + 1;
}
int64_t TimeManager::TimeRemainEndOfMonthSeconds() const {
    return GetEndTimeOfMonthSeconds() - NowInSeconds();
}

int TimeManager::FormatTimeToDays(DateTime timeInput) {
    // Packs the date into one number that sorts by date: 2024-06-09 becomes 20240609.
    return timeInput.year() * 10000 + timeInput.month() * 100 + timeInput.day();
}

std::string TimeManager::FormatSecondsToYYYYMMDD(int64_t time) {
    // The first ten characters of `ToText` are the date, dashes included, as in "2024-06-09".
    return DateTime::FromSeconds(time).ToText().substr(0, 10);
}

} // namespace ostrabay

/*
 * Checks the game clock, its calendar boundaries and its countdown texts. The clock follows the
 * device until a first successful Setup, then counts on from the server's time, adding the
 * developer offset and any time added later. Later syncs change nothing. Most boundary tests sync
 * to a chosen date and compare whole seconds, while the formatting tests mostly call static
 * methods that need no sync. Expected texts depend on the language terms, so the language test
 * supplies its own.
 */
#include "state/clock/TimeManager.h"

#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "support/EngineTest.h"

#include <string>

namespace ostrabay {
namespace {

using testing::HasSubstr;

class TimeManagerTest : public EngineTest {
protected:
    TimeManager clock;

    // Noon by default, so that the start and the end of the day both lie hours away from the
    // current time.
    void SyncAt(int year, int month, int day, int hour = 12) {
        clock.Setup(DateTime::FromDate(year, month, day, hour), true);
    }
};

TEST_F(TimeManagerTest, RunsOnTheDeviceUntilSyncedThenOnTheServerFromTheMomentOfTheSync) {
    EXPECT_FALSE(clock.IsSyncedTimeWithServer());
    EXPECT_EQ(clock.NowInSeconds(), static_cast<int64_t>(Application::utcNow()));

    // Three hours pass before the sync: they must not be added to the server's time.
    Application::SkipTime(3 * 3600);
    const DateTime server = DateTime::FromDate(2024, 1, 1);
    // The offset is set before the sync, so both the time and the line logged by Setup already
    // include its 60 seconds.
    clock.SetDeveloperOffset([] { return int64_t{60}; });
    clock.Setup(server, true);
    EXPECT_TRUE(clock.IsSyncedTimeWithServer());
    EXPECT_EQ(clock.Now(), server.AddSeconds(60));
    EXPECT_THAT(log.lines.back(), HasSubstr("[Time] Current time UTC: 2024-01-01 00:01:00 (isSyncSuccess: True)"));

    RunFor(10);
    // 60 seconds of offset and 10 of running make 70; the three hours skipped before the sync are
    // not among them.
    EXPECT_EQ(clock.NowInSeconds(), server.seconds() + 70);
    // The counter holds only the time since the sync, without the offset.
    EXPECT_EQ(clock.GetTimeCountSeconds(), 10);

    // The device clock no longer matters, and a second sync is ignored without a word.
    const size_t lines = log.lines.size();
    // The date is years away, so a second sync that was accepted would show at once in the time.
    clock.Setup(DateTime::FromDate(2030, 1, 1), true);
    EXPECT_EQ(clock.NowInSeconds(), server.seconds() + 70);
    EXPECT_EQ(log.lines.size(), lines);

    clock.AddTimeServer(86400);
    EXPECT_EQ(clock.NowInDays(), server.days() + 1);
    // Restarting the counter must not move the clock: the 10 seconds counted so far stay in the
    // time, 86400 + 60 + 10 = 86470.
    clock.SetTimeCountCurrent();
    EXPECT_EQ(clock.GetTimeCountSeconds(), 0);
    EXPECT_EQ(clock.NowInSeconds(), server.seconds() + 86470);
}

TEST_F(TimeManagerTest, AFailedSyncLeavesTheDeviceClockAndSkipsSyncedActions) {
    clock.Setup(DateTime::FromDate(2024, 1, 1), false);
    int runs = 0;
    clock.ExecuteIfSyncedTime([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(clock.NowInSeconds(), static_cast<int64_t>(Application::utcNow()));
    // A failed sync does not use up the one sync allowed; a later success still takes effect.
    clock.Setup(DateTime::FromDate(2024, 1, 1), true);
    clock.ExecuteIfSyncedTime([&] { ++runs; });
    // An empty action is accepted even after the sync, and the count stays at one.
    clock.ExecuteIfSyncedTime({});
    EXPECT_EQ(runs, 1);
}

TEST_F(TimeManagerTest, DayWeekAndMonthBoundaries) {
    SyncAt(2024, 6, 9); // a Sunday
    // Two kinds of end are in use. The week ends at Monday's midnight, the first second outside
    // it, while the day ends at 23:59:59, its last second. Mixing them shifts a countdown by one
    // second.
    EXPECT_EQ(clock.GetEndTimeOfWeekSeconds(), DateTime::FromDate(2024, 6, 10).seconds());
    EXPECT_EQ(clock.EndTimeOfDaySeconds(), DateTime::FromDate(2024, 6, 9, 23, 59, 59).seconds());
    // From noon to 23:59:59 is 43199 seconds, one short of twelve hours.
    EXPECT_EQ(clock.TimeRemainOfDaySeconds(), 12 * 3600 - 1);
    // The argument counts days ahead, so 2 gives the end of June 11.
    EXPECT_EQ(clock.GetEndTimeOfDaySeconds(2), DateTime::FromDate(2024, 6, 11, 23, 59, 59).seconds());
    EXPECT_EQ(clock.StartTimeOfDaySeconds(), DateTime::FromDate(2024, 6, 9).seconds());
    // The full time runs to the day's last millisecond, which the version in seconds drops.
    EXPECT_EQ(clock.EndTimeOfDay().milliseconds() % 1000, 999);
    // Asked for today's own weekday, the answer is tonight and not a week later; Saturday, which
    // was yesterday, is the one six days ahead.
    EXPECT_EQ(clock.EndTimeDayOfWeekSeconds(DayOfWeek::Sunday), DateTime::FromDate(2024, 6, 9, 23, 59, 59).seconds());
    EXPECT_EQ(clock.EndTimeDayOfWeekSeconds(DayOfWeek::Saturday),
              DateTime::FromDate(2024, 6, 15, 23, 59, 59).seconds());
    EXPECT_EQ(clock.EndTimeDayOfMonthSeconds(), DateTime::FromDate(2024, 6, 30, 23, 59, 59).seconds());

    TimeManager monday;
    // Exactly at Monday's midnight a new week has begun, so its end is the following Monday and
    // not the current moment.
    monday.Setup(DateTime::FromDate(2024, 6, 10), true);
    EXPECT_EQ(monday.GetEndTimeOfWeekSeconds(), DateTime::FromDate(2024, 6, 17).seconds());

    TimeManager leap;
    leap.Setup(DateTime::FromDate(2024, 2, 10), true);
    // The month shows both ends as well: the last second of February 29, and the midnight that
    // opens March.
    EXPECT_EQ(leap.EndTimeDayOfMonthSeconds(), DateTime::FromDate(2024, 2, 29, 23, 59, 59).seconds());
    EXPECT_EQ(leap.GetEndTimeOfMonthSeconds(), DateTime::FromDate(2024, 3, 1).seconds());

    TimeManager december;
    december.Setup(DateTime::FromDate(2024, 12, 31, 23, 59, 59), true);
    // In the year's last second the day has 0 seconds left, as its end is inclusive, but the month
    // has 1, as its end is the next midnight, which falls in the new year.
    EXPECT_EQ(december.TimeRemainOfDaySeconds(), 0);
    EXPECT_EQ(december.TimeRemainEndOfMonthSeconds(), 1);
    EXPECT_EQ(december.GetEndTimeOfMonthSeconds(), DateTime::FromDate(2025, 1, 1).seconds());
}

TEST_F(TimeManagerTest, Conversions) {
    const DateTime date = DateTime::FromDate(2024, 6, 9, 13, 5);
    // The date becomes one number, 2024 * 10000 + 6 * 100 + 9, so later dates compare greater.
    EXPECT_EQ(TimeManager::FormatTimeToDays(date), 20240609);
    EXPECT_EQ(TimeManager::FormatSecondsToYYYYMMDD(date.seconds()), "2024-06-09");
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(TimeManager::ToDateTimeFromMiliseconds(date.seconds() * 1000 + 999).seconds(), date.seconds());
    EXPECT_EQ(TimeManager::ToDays(date.seconds()), date.seconds() / 86400);
    EXPECT_EQ(TimeManager::ToSeconds(date, 60), date.seconds() + 60);
}

struct TextCase {
    std::string (*format)(int64_t);
    int64_t duration;
    const char* text;
};

TEST_F(TimeManagerTest, CountdownTexts) {
    constexpr int64_t Day = 86400;
    // Similar names treat the same duration differently. 90061 s is one day, one hour, one minute
    // and one second: FormatSecondsToHHMMSS carries the day into 25 hours, while
    // FormtSecondsToHHMMSSFull leaves it out and shows 01h. At the turn of a day,
    // FormtSecondsToAuto still writes 86400 as 24 hours and changes to days one second later. A
    // negative duration reads as zero.
    const TextCase cases[] = {
        {TimeManager::FormatSecondsToMMSS, 65, "1:05"},
        {TimeManager::FormatSecondsToMMSS, 600, "10:00"},
        {TimeManager::FormatSecondsToMMSS, 0, "0:00"},
        {TimeManager::FormatSecondsToMMSSFull, 65, "01m:05s"},
        {TimeManager::FormatSecondsToHHMM, 3660, "01h01m"},
        {TimeManager::FormatSecondsToHHMM, -5, "00h00m"},
        {TimeManager::FormatSecondsToHHMMSS, 90061, "25:01:01"},
        {TimeManager::FormtSecondsToHHMMSSFull, 90061, "01h:01m:01s"},
        {TimeManager::FormatSecondsToDDHH, 90000, "01d:01h"},
        {TimeManager::FormtSecondsToDDHHMMSSFull, 90061, "01d:01h:01m:01s"},
        {TimeManager::FormtSecondsToDDHHMM, 3660, "01h01m"},
        {TimeManager::FormtSecondsToDDHHMM, 90060, "01:01:01"},
        {TimeManager::FormtSecondsToAuto, 86400, "24h00m"},
        {TimeManager::FormtSecondsToAuto, 86401, "01d:00h"},
        {TimeManager::FormtSecondsToAuto, 125, "2:05"},
        {TimeManager::FormtSecondsToAuto2, 5400, "01h30m"},
        {TimeManager::FormtSecondsToAuto2, 90000, "01d01h"},
        {TimeManager::FormtSecondsToAuto2, 0, "00:00"},
        {TimeManager::FormtSecondsToDDHHMMFull, 90000, "1d:01h:00m"},
        {TimeManager::FormtSecondsToDDHHMMFull, 10 * Day + 36000, "10d:10h:00m"},
        {TimeManager::FormtSecondsToDDHHMMFull, 7200, "02h:00m"},
        {TimeManager::FormtSecondsToDD, 86399, "0d"},
        {TimeManager::FormtSecondsToDD, 86400, "01d"},
        // A whole day reads as a day, not as zero hours.
        {TimeManager::FormtSecondsToAutoFull, 86400, "01d:00h"},
        {TimeManager::FormtSecondsToAutoFull, 3599, "59m:59s"},
        {TimeManager::FormtSecondsToAutoFull, 7260, "02h:01m"},
        {TimeManager::FormtSecondsToAutoFullLong, 86400, "01d:00h:00m:00s"},
        {TimeManager::FormtSecondsToAutoFullLong, 7261, "02h:01m:01s"},
    };
    for (const TextCase& entry : cases)
        EXPECT_EQ(entry.format(entry.duration), entry.text) << entry.duration;
}

TEST_F(TimeManagerTest, CountdownUnitsAreThoseOfTheLanguage) {
    Content::Put("terms/en/keys.txt", "time/day = d\ntime/hour = h\ntime/minute = m\ntime/second = s\n");
    Content::Put("terms/zh-Hans/keys.txt", "time/day = 天\ntime/hour = 时\ntime/minute = 分\ntime/second = 秒\n");
    Content::Put("terms/ru/keys.txt", "time/day = д\n");
    // The terms are stored before the language is chosen; the name "Chinese" selects the zh-Hans
    // terms.
    Shared<Localization>().SetLanguage("Chinese");
    EXPECT_EQ(TimeManager::FormtSecondsToAuto2(90000), "01天01时");
    EXPECT_EQ(TimeManager::FormtSecondsToAutoFullLong(90061), "01天:01时:01分:01秒");
    EXPECT_EQ(TimeManager::FormatByAutoDetect(90061).first, "1天 01:01:01");
    // A unit that the language lacks is the English one.
    Shared<Localization>().SetLanguage("Russian");
    // Only the day has a Russian term here, so the text mixes the two languages.
    EXPECT_EQ(TimeManager::FormatSecondsToDDHH(90000), "01д:01h");
}

TEST_F(TimeManagerTest, AutoDetectedTextsFlagThreeHoursOrLess) {
    using Result = std::pair<std::string, bool>;
    EXPECT_EQ(TimeManager::FormatByAutoDetect(0), Result("00:00:00", true));
    // 10800 seconds are exactly three hours and still flagged; one second more is not.
    EXPECT_EQ(TimeManager::FormatByAutoDetect(10800), Result("03:00:00", true));
    EXPECT_EQ(TimeManager::FormatByAutoDetect(10801), Result("03:00:01", false));
    EXPECT_EQ(TimeManager::FormatByAutoDetect(90061), Result("1d 01:01:01", false));
    // The caller passes the units here, and the numbers are not padded to two digits.
    EXPECT_EQ(clock.FormatSecondsToDDHHMMSS(90061, "d", "h", "m", "s"), "1d:1h:1m:1s");
}

TEST(DateTimeTest, ReadsIsoTimesWithTheirZone) {
    DateTime time;
    ASSERT_TRUE(DateTime::TryParseIso("2024-05-01T10:00:00+02:00", time));
    // The zone is taken off, so 10:00 at +02:00 is stored as 08:00 UTC.
    EXPECT_EQ(time, DateTime::FromDate(2024, 5, 1, 8));
    ASSERT_TRUE(DateTime::TryParseIso("2024-05-01T10:00:00.250123Z", time));
    EXPECT_EQ(time.milliseconds() % 1000, 250);
    // Refused are an empty text, a time without a zone, a day that February lacks, a space in
    // place of the T, a plain word and characters after the zone.
    for (const char* bad : {"", "2024-05-01T10:00:00", "2024-02-30T10:00:00Z", "2024-05-01 10:00:00Z", "tomorrow",
                            "2024-05-01T10:00:00Zjunk"})
        EXPECT_FALSE(DateTime::TryParseIso(bad, time)) << bad;
}

} // namespace
} // namespace ostrabay

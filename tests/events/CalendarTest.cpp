/*
 * Checks how calendar text becomes event entries, how an entry answers for a given moment, and how
 * an event controller follows the calendar it reads. The plain tests feed text to a ServerManager
 * of their own and pass the time in as seconds, so no clock takes part. The fixture's tests mostly
 * replace the text in the shared ServerManager and go by the game's clock, with dates built from
 * today's midnight. A controller looks its entry up again after such a replacement, which is why
 * one TestChristmas can live through several calendars.
 */
#include "events/calendar/BaseEventController.h"
#include "events/calendar/ServerManager.h"

#include "data/setup/GameSetup.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "fixtures/HomeGameTest.h"
#include "online/config/GameRemoteConfig.h"
#include "state/clock/DateTime.h"
#include "state/progress/Progress.h"

#include <gtest/gtest.h>

#include <limits>

namespace ostrabay {
namespace {

// Timestamps here count seconds in UTC, so `t / Day * Day` cuts a time down to its midnight.
constexpr std::int64_t Day = 86400;
constexpr std::int64_t Jan2026 = 1767225600; // 2026-01-01T00:00:00Z

// One entry of kind `id` from 2026-01-01 for ten days, in seasons of three days every four.
std::string Entry(int id, const std::string& extra = "") {
    // A key of `extra` stands before its default, and the first of a key is the one read.
    return R"({"Id": )" + std::to_string(id) + extra +
           R"(, "IsActive": true, "StartTime": "2026-01-01T00:00:00", "EndTime": "2026-01-11T00:00:00Z", )"
           R"("TimeSeason": 259200, "TimeTotalSeason": 345600})";
}

TEST(CalendarTest, TextThatCannotBeReadLeavesAnEmptyListOrDropsTheEntry) {
    struct Case {
        std::string text;
        size_t entries;
    };
    // Text that is no list gives no entries at all, while a bad entry in a list drops only itself.
    // A value of the wrong type, a fraction, a number too large for 64 bits, an unreadable date or
    // the Id 42 drops the entry; keys that are not known do not.
    for (const Case& test : std::vector<Case>{
             {"", 0},
             {"[{", 0},
             {R"({"Id": 4})", 0},
             {"[]", 0},
             {"[1, \"x\", null]", 0},
             {"[" + Entry(4) + ", " + Entry(9) + "]", 2},
             {"[" + Entry(4, R"(, "TimeSeason": "3 days")") + ", " + Entry(9) + "]", 1},
             {"[" + Entry(4, R"(, "IsActive": 1)") + "]", 0},
             {"[" + Entry(4, R"(, "TimeSeason": 1.5)") + "]", 0},
             {"[" + Entry(4, R"(, "TimeTotalSeason": 99999999999999999999)") + "]", 0},
             {"[" + Entry(4, R"(, "StartTime": "New Year")") + "]", 0},
             {"[" + Entry(42) + "]", 0},
             {"[" + Entry(4, R"(, "Note": null, "Colour": "red")") + "]", 1},
         }) {
        ServerManager calendar;
        calendar.LoadData(true, test.text);
        EXPECT_EQ(calendar.Events().size(), test.entries) << test.text;
        EXPECT_TRUE(calendar.IsSyncData()) << "the flag is the caller's, whatever the text";
    }
}

TEST(CalendarTest, SeasonsRepeatFromTheStartAndBothEndsOfTheEventAreOpen) {
    ServerManager calendar;
    calendar.LoadData(false, "[" + Entry(4) + "]");
    // A copy, since Init changes the entry and the calendar's own should stay as loaded.
    BaseEventData entry = calendar.Events().at(0);
    struct Case {
        std::int64_t now;
        bool open, inSeason;
        int index, day;
    };
    // Three days of season and one of pause. The expected index is the time since the start
    // divided by this and rounded toward zero: one second before the start gives 0, a full four
    // days before gives -1. Ten days in gives 10 / 4 = 2 with two days left over, hence season 2,
    // day 2.
    const std::int64_t cycle = 4 * Day;
    for (const Case& test : std::vector<Case>{
             // Before the start the season is the one the count reaches: shut, though not yet over.
             {Jan2026 - 1, false, true, 0, 0},
             {Jan2026 - cycle + 1, false, true, 0, 0},
             {Jan2026 - cycle, false, true, -1, 0},
             {Jan2026 - 2 * cycle + 1, false, true, -1, 0},
             {Jan2026, true, true, 0, 0},
             {Jan2026 + Day + 5, true, true, 0, 1},
             {Jan2026 + 3 * Day, true, false, 0, 3},
             {Jan2026 + cycle, true, true, 1, 0},
             {Jan2026 + 10 * Day, true, true, 2, 2},
             {Jan2026 + 10 * Day + 1, false, true, 2, 2},
         }) {
        // IndexSeason is a stored field that takes no time, so Init has to run for the row's
        // moment before it is read.
        entry.Init(test.now);
        EXPECT_EQ(entry.IsOpen(test.now), test.open) << test.now - Jan2026;
        EXPECT_EQ(entry.IsInSeason(test.now), test.inSeason) << test.now - Jan2026;
        EXPECT_EQ(entry.IndexSeason, test.index) << test.now - Jan2026;
        // The rows before the start hold a mere 0 for the day, which is not compared.
        if (test.now >= Jan2026)
            EXPECT_EQ(entry.DayInSeason(test.now), test.day) << test.now - Jan2026;
    }
    // Seven days in, the second season has just ended: it began on day 4 and ran for three days.
    // Nothing of it remains, and the next begins when the cycle's fourth day is over.
    entry.Init(Jan2026 + cycle + 3 * Day);
    EXPECT_EQ(entry.TimeRemainSeason(Jan2026 + cycle + 3 * Day), 0);
    EXPECT_EQ(entry.TimeStartNextSeason(Jan2026 + cycle + 3 * Day), Day);

    BaseEventData shut = entry;
    shut.IsActive = false;
    // The same moment lies inside the event's dates, so only the cleared flag can shut it.
    EXPECT_FALSE(shut.IsOpen(Jan2026 + Day));
}

TEST(CalendarTest, AnEntryWithoutSeasonsOrDatesNeverRunsAndNeverOverflows) {
    ServerManager calendar;
    // The first entry has no end and no season lengths, the second no start. Counted in seasons of
    // one second from year 1, the second reaches more than 63 billion by 2026, far beyond an int.
    calendar.LoadData(true, R"([{"Id": 4, "IsActive": true, "StartTime": "2026-01-01T00:00:00"},
                                {"Id": 9, "IsActive": true, "EndTime": "2099-01-01T00:00:00", "TimeSeason": 1,
                                 "TimeTotalSeason": 1}])");
    BaseEventData noSeasons = calendar.Events().at(0);
    noSeasons.Init(Jan2026 + Day);
    EXPECT_FALSE(noSeasons.IsOpen(Jan2026 + Day)) << "a missing end lies in year 1";
    EXPECT_EQ(noSeasons.IndexSeason, 0);
    EXPECT_FALSE(noSeasons.IsInSeason(Jan2026 + Day));

    BaseEventData fromYearOne = calendar.Events().at(1);
    fromYearOne.Init(Jan2026);
    EXPECT_TRUE(fromYearOne.IsOpen(Jan2026));
    EXPECT_EQ(fromYearOne.IndexSeason, std::numeric_limits<int>::max()) << "the count stops at the int's end";
}

TEST(CalendarTest, EachKindFindsItsOwnEntryAndTheFirstOfTwins) {
    // Both orders are tried so that a lookup by position, not by kind, would fail in one of them.
    for (const std::string& text : {"[" + Entry(4) + "," + Entry(9) + "]", "[" + Entry(9) + "," + Entry(4) + "]"}) {
        ServerManager calendar;
        calendar.LoadData(true, text);
        ASSERT_NE(calendar.GetEvent(EventConfigType::Halloween), nullptr);
        EXPECT_EQ(calendar.GetEvent(EventConfigType::Halloween)->Id, 4);
        EXPECT_EQ(calendar.GetEvent(EventConfigType::Christmas)->Id, 9);
        EXPECT_EQ(calendar.GetEvent(EventConfigType::Stamina), nullptr);
    }
    ServerManager twins;
    twins.LoadData(true, "[" + Entry(4, R"(, "SeasonId": 7)") + "," + Entry(4, R"(, "SeasonId": 8)") + "]");
    EXPECT_EQ(twins.GetEvent(EventConfigType::Halloween)->SeasonId, 7);
}

// A Christmas event whose record is one season number; it counts what the reset frame asks of it.
class TestChristmas : public BaseEventController {
public:
    EventConfigType EventType() const override { return EventConfigType::Christmas; }
    int saved = 0;
    int resets = 0;
    int closings = 0;

protected:
    int SavedSeason() const override { return saved; }
    // Keeping the number is what lets the next CheckAndReset see, through SavedSeason, that this
    // season has already been started.
    void ResetSeason(int season) override {
        saved = season;
        ++resets;
    }
    void OnEventClosed() override { ++closings; }
};

class EventControllerTest : public HomeGameTest {
protected:
    ServerManager& Calendar() { return Shared<ServerManager>(); }
    // A calendar whose Christmas runs from `start` for `days`, in seasons of a day.
    static std::string Christmas(std::int64_t start, int days) {
        // Season and cycle are equally long, so there is no pause and the season's index is the
        // number of whole days since `start`.
        return R"([{"Id": 9, "IsActive": true, "StartTime": ")" + Iso(start) + R"(", "EndTime": ")" +
               Iso(start + days * Day) + R"(", "TimeSeason": 86400, "TimeTotalSeason": 86400}])";
    }
    // The time of day is written as midnight whatever `seconds` holds, so callers pass midnights
    // to get back the moment they meant.
    static std::string Iso(std::int64_t seconds) {
        const DateTime date = DateTime::FromSeconds(seconds);
        return Format("{0:D4}-{1:D2}-{2:D2}T00:00:00Z", date.year(), date.month(), date.day());
    }
};

TEST_F(EventControllerTest, TheTestListAnswersTheTimeButOpensNothingUntilTheFetchedOneReplacesIt) {
    const std::int64_t today = Progress::NowInSeconds() / Day * Day;
    TestChristmas christmas;
    Calendar().LoadData(false, Christmas(today - Day, 3));
    EXPECT_FALSE(christmas.IsOpen()) << "not before the fetch";
    // The event began yesterday and lasts three days, so it ends two days after today's midnight.
    // The time left runs to that end, not to the end of the one-day season.
    EXPECT_EQ(christmas.GetTimeRemain(), today + 2 * Day - Progress::NowInSeconds());
    christmas.CheckAndReset();
    EXPECT_EQ(christmas.resets, 0) << "nor does the reset run";

    Calendar().LoadData(true, Christmas(today + Day, 3));
    EXPECT_FALSE(christmas.IsOpen()) << "the fetched entry is read, not the one of the test list";
    EXPECT_EQ(christmas.GetTimeRemain(), -1);

    // Begun five days ago in one-day seasons, the event is in season 5 while the record still says
    // 0, so a reset is due.
    Calendar().LoadData(true, Christmas(today - 5 * Day, 10));
    EXPECT_TRUE(christmas.IsOpen());
    christmas.CheckAndReset();
    EXPECT_EQ(christmas.resets, 1);
    EXPECT_EQ(christmas.saved, 5);
    christmas.CheckAndReset();
    EXPECT_EQ(christmas.resets, 1) << "a season resets once";
    EXPECT_EQ(christmas.closings, 0);

    // Ten days from fifteen days ago ended five days ago. The saved 99 matches no season of the
    // event, yet closing must not lead to a reset; the sum of both counters at the end proves that
    // it did not.
    Calendar().LoadData(true, Christmas(today - 15 * Day, 10));
    christmas.saved = 99;
    christmas.CheckAndReset();
    EXPECT_EQ(christmas.closings, 1) << "a shut event settles what is left";

    Calendar().LoadData(true, R"([{"Id": 4, "IsActive": true}])");
    christmas.CheckAndReset();
    EXPECT_FALSE(christmas.IsOpen());
    EXPECT_EQ(christmas.GetTimeRemain(), -1);
    EXPECT_EQ(christmas.resets + christmas.closings, 2) << "without an entry nothing is reset";
}

TEST_F(EventControllerTest, TheGameSetupsTestCalendarIsHandedOverUnsyncedAtStartUpOutsideTheTestMode) {
    const std::string calendar = Christmas(Jan2026, 3);
    Content::Put("config/TestRemoteConfig.json", R"({"events": )" + calendar + "}");
    Content::Put(GameSetup::File, R"({"remoteConfig": "config/TestRemoteConfig.json"})");
    Shared<GameSetup>().Load();
    ASSERT_FALSE(Shared<GameSetup>().IsTestRemoteConfig());
    GameRemoteConfig config;
    std::vector<std::pair<bool, std::string>> handed;
    // The callback has to be in place before Init, which hands the calendar over while it runs.
    config.onEvents = [&handed](bool isSyncData, const std::string& events) {
        handed.emplace_back(isSyncData, events);
    };
    config.Init(dataDirectory.path());
    ASSERT_FALSE(handed.empty());
    EXPECT_FALSE(handed.front().first);
    ServerManager read;
    read.LoadData(false, handed.front().second);
    ASSERT_EQ(read.Events().size(), 1u) << "the test map's calendar, not the shipped one of every kind";
    EXPECT_EQ(read.Events().front().EventType, EventConfigType::Christmas);
}

TEST_F(EventControllerTest, TheShippedCalendarRunsEveryKindFromTheStartOfADay) {
    const std::int64_t now = Progress::NowInSeconds();
    const std::vector<BaseEventData>& events = Calendar().Events();
    ASSERT_EQ(events.size(), 9u);
    for (const BaseEventData& entry : events) {
        // The second hero event waits for the first to end: the two share their scrolls.
        EXPECT_EQ(entry.IsOpen(now), entry.EventType != EventConfigType::EventHero2) << entry.Id;
        EXPECT_EQ(entry.TimeStart % Day, 0) << entry.Id;
        EXPECT_EQ(entry.TimeSeason % Day, 0) << entry.Id;
        // This compares addresses: with two entries of a kind, the lookup would return the first
        // and the check would fail on the second.
        EXPECT_EQ(Calendar().GetEvent(entry.EventType), &entry) << "one entry a kind";
    }
}

} // namespace
} // namespace ostrabay

/*
 * Checks that moving the driver's clock forward makes the progress record roll its day, week and
 * month. It is one continuous run, so each expectation rests on the date the previous command
 * left.
 */
#include "drive/Driver.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::HasSubstr;

std::string Answer(Driver& driver, std::string_view line) {
    const std::optional<Json> answer = driver.Run(line);
    return answer ? answer->Dump() : "none";
}

TEST(ClockCommandTest, MovingTheClockOnRollsDaysWeeksAndMonths) {
    Driver driver({});
    EXPECT_THAT(Answer(driver, "wait 4"), HasSubstr(R"("ok":true)"));
    // The default start is Monday 2027-01-04 at noon, and the first synced refresh rolls that day.
    EXPECT_THAT(Answer(driver, "clock"), HasSubstr(R"("utc":"2027-01-04 12:00:04","synced":true)"));
    ASSERT_TRUE(Progress::data());
    EXPECT_EQ(Progress::data()->analytic.dayPlaying, 1);
    // Copied as numbers, so the live record can be compared with what it held before the clock
    // moved.
    const int64_t week = Progress::data()->timeRefreshNewWeekly;
    const int64_t month = Progress::data()->timeRefreshNewMonth;

    EXPECT_THAT(Answer(driver, "clock +1d"), HasSubstr("2027-01-05"));
    EXPECT_EQ(Progress::data()->analytic.dayPlaying, 2);
    EXPECT_EQ(Progress::data()->timeRefreshNewWeekly, week);
    // Seven days on from 5 January is another week but still January, so the weekly time moves and
    // the monthly one stays.
    EXPECT_THAT(Answer(driver, "clock +7d"), HasSubstr("2027-01-12"));
    EXPECT_EQ(Progress::data()->analytic.dayPlaying, 3) << "missed days roll once";
    EXPECT_GT(Progress::data()->timeRefreshNewWeekly, week);
    EXPECT_EQ(Progress::data()->timeRefreshNewMonth, month);
    EXPECT_THAT(Answer(driver, "clock +30d"), HasSubstr("2027-02-11"));
    EXPECT_GT(Progress::data()->timeRefreshNewMonth, month);

    // Refused in turn: no plus sign, no number, an unknown unit and a second step.
    for (const char* wrong : {"clock 1d", "clock +d", "clock +2y", "clock +1d +1d"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
}

} // namespace
} // namespace ostrabay

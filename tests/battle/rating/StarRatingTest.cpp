/*
 * Drives StarRating through the preparation, start and end of battles and checks its clock and its
 * three stars. The clock counts scaled game time from OnBattleStart, not from PrepareBattle. The
 * stars have a value only after OnBattleEnd; asked earlier, each gives false and logs an error.
 */
#include "battle/rating/StarRating.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

class StarRatingTest : public EngineTest {
protected:
    StarRating rating;
};

TEST_F(StarRatingTest, ClockReadsZeroUntilTheBattleStartsThenCountsGameTime) {
    // Game time is at 5 s before the battle, so a clock that showed plain game time would fail the
    // check for zero.
    RunFor(5);
    rating.PrepareBattle(60);
    EXPECT_EQ(rating.GetTime(), 0.f);
    rating.OnBattleStart();
    RunFor(2);
    EXPECT_NEAR(rating.GetTime(), 2.f, 1e-4f);
    Time::SetTimeScale(0);
    RunFor(3);
    EXPECT_NEAR(rating.GetTime(), 2.f, 1e-4f);
    Time::SetTimeScale(1);
}

TEST_F(StarRatingTest, StarsBeforeTheEndAreFalseAndLogged) {
    rating.PrepareBattle(60);
    rating.OnBattleStart();
    EXPECT_FALSE(rating.IsWin());
    EXPECT_FALSE(rating.AllHouseSurvived());
    EXPECT_FALSE(rating.CompleteOnTime());
    EXPECT_EQ(log.TakeErrors().size(), 3u);
}

TEST_F(StarRatingTest, StarsOfAnEndedBattle) {
    struct Case {
        float allowed;
        double played;
        bool houseLost;
        bool win, allHouses, onTime;
    };
    const Case cases[] = {
        {60, 30, false, true, true, true}, {1, 1, false, true, true, true}, // the limit itself is on time
        {1, 2, false, true, true, false},  {60, 30, true, true, false, true},
        {0, 1, false, true, true, false}, // no allowed time outside the campaign
    };
    for (const Case& c : cases) {
        // One rating plays all the cases, so PrepareBattle has to clear the lost house and the
        // time of the battle before.
        rating.PrepareBattle(c.allowed);
        rating.OnBattleStart();
        RunFor(c.played);
        if (c.houseLost)
            rating.OnHouseDestroyed();
        rating.OnBattleEnd(c.win);
        EXPECT_EQ(rating.IsWin(), c.win);
        EXPECT_EQ(rating.AllHouseSurvived(), c.allHouses) << c.allowed << " " << c.played;
        EXPECT_EQ(rating.CompleteOnTime(), c.onTime) << c.allowed << " " << c.played;
    }
}

} // namespace
} // namespace ostrabay

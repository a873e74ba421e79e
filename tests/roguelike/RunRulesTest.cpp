/*
 * Checks two rules with tables of cases: the house health bonus a win streak earns, and what the
 * boost timer shows at a given moment.
 */
#include "roguelike/run/RunRules.h"
#include "roguelike/boost/BoostIndicator.h"

#include <gmock/gmock.h>

namespace ostrabay::Roguelike {
namespace {

TEST(WinstreakBonusHouseHP, AStreakAboveTheTableTakesItsTop) {
    // Key 4 stands before key 3, yet streaks 5 and 40 expect 0.2: the highest key counts, not the
    // last one listed.
    const OrderedMap<int, float> bonuses{{1, 0.05f}, {2, 0.1f}, {4, 0.2f}, {3, 0.15f}};
    struct Case {
        int streak;
        float bonus;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0.05f}, Case{3, 0.15f}, Case{4, 0.2f}, Case{5, 0.2f}, Case{40, 0.2f}})
        EXPECT_FLOAT_EQ(WinstreakBonusHouseHP(bonuses, c.streak), c.bonus) << "streak " << c.streak;
    EXPECT_EQ(WinstreakBonusHouseHP({}, 3), 0);
}

TEST(BoostIndicator, CountsDownInTotalMinutes) {
    struct Case {
        std::int64_t remaining;
        std::string time;
        float fill;
    };
    const std::int64_t now = 1'800'000'000;
    // The fill is the remaining time over 1200 seconds, capped at 1: 30 / 1200 = 0.025. Minutes do
    // not roll into hours, so 4530 seconds read 75:30.
    for (const Case& c : {Case{30, "00:30", 0.025f}, Case{1199, "19:59", 1199.f / 1200}, Case{3600, "60:00", 1},
                          Case{4530, "75:30", 1}}) {
        const BoostIndicator indicator = BoostIndicatorAt(false, now + c.remaining, now);
        EXPECT_TRUE(indicator.shown);
        EXPECT_TRUE(indicator.counting);
        EXPECT_EQ(indicator.time, c.time);
        EXPECT_FLOAT_EQ(indicator.fill, c.fill);
    }
    // An end equal to now is already over.
    EXPECT_FALSE(BoostIndicatorAt(false, now, now).shown);
    EXPECT_FALSE(BoostIndicatorAt(false, 0, now).shown) << "never watched";
    const BoostIndicator bought = BoostIndicatorAt(true, 0, now);
    EXPECT_TRUE(bought.shown);
    EXPECT_FALSE(bought.counting);
    EXPECT_EQ(bought.fill, 1);
}

} // namespace
} // namespace ostrabay::Roguelike

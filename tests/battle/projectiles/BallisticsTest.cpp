#include "battle/projectiles/Ballistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ostrabay {
namespace {

TEST(BallisticsTest, LaunchAngleRaisesTheAimAndKeepsAMinimum) {
    // Straight down: no horizontal distance, so the angle is the minimum.
    EXPECT_FLOAT_EQ(Ballistics::CalculateInitAlpha({0, 10, 0}, {0, 0, 0}), 10);
    // 2 m below and 6 m away: aimed 6 m above the start, so 45 degrees.
    EXPECT_NEAR(Ballistics::CalculateInitAlpha({0, 2, 0}, {6, 0, 0}), 45, 1e-4);
    // Level and far: the flat arc is held at the minimum.
    EXPECT_FLOAT_EQ(Ballistics::CalculateInitAlpha({0, 0, 0}, {40, 0, 0}), 10);
}

TEST(BallisticsTest, AnArcWithoutHorizontalDistanceIsRefusedNotNaN) {
    EXPECT_FALSE(Ballistics::ArcLaunch({0, 10, 0}, {0, 0, 0}, 10, 20));
    EXPECT_FALSE(Ballistics::LineVelocity({1, 2, 3}, {1, 2, 3}, 20));
    const auto flight = Ballistics::ArcLaunch({0, 0, 0}, {10, 0, 0}, 45, 1000);
    ASSERT_TRUE(flight);
    EXPECT_TRUE(std::isfinite(flight->initVelocity.x) && std::isfinite(flight->flightTimeInv));
    // Far slower than the shooter's speed: played at twice the pace, never more.
    EXPECT_FLOAT_EQ(flight->timescale, 2);
}

TEST(BallisticsTest, BlastFalloffIsWholeAtTheCentreAndAtNoRange) {
    EXPECT_FLOAT_EQ(Ballistics::ExplosionFalloff(0, 4), 1);
    EXPECT_FLOAT_EQ(Ballistics::ExplosionFalloff(4, 4), 0);
    EXPECT_FLOAT_EQ(Ballistics::ExplosionFalloff(0, 0), 1);
}

} // namespace
} // namespace ostrabay

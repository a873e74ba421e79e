/*
 * Checks the slots a team gets in its gather area, 5 m on a side: their number for crews of 0 to
 * 18, none beyond that, and the table chosen by the arrow.
 */
#include "battle/areas/GatherAreaAnchor.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

TEST(GatherAreaAnchorTest, EveryTeamSizeHasOneSlotATroopInsideTheArea) {
    for (int count = 0; count <= 18; ++count) {
        const TeamAnchors anchors = GatherAreaAnchor::GetTeamAnchors(Math::Forward, count);
        ASSERT_EQ(static_cast<int>(anchors.offsets.size()), count);
        EXPECT_TRUE(count == 0 || anchors.commanderIndex < count);
        for (const Vec3& slot : anchors.offsets)
            EXPECT_TRUE(slot.x > 0 && slot.x < 5 && slot.z > 0 && slot.z < 5 && slot.y == 0) << count;
    }
    EXPECT_EQ(GatherAreaAnchor::GetTeamAnchors(Math::Forward, 0).commanderIndex, 0);
    EXPECT_TRUE(GatherAreaAnchor::GetTeamAnchors(Math::Forward, 19).offsets.empty());
}

TEST(GatherAreaAnchorTest, TheArrowPicksTheTurnedTable) {
    struct Case {
        Vec3 arrow;
        Vec3 firstOfTwo; // up table: (1.6, 4)
    };
    // Right is the up table turned a quarter about the middle (2.5, 2.5): (1.6, 4) is off by
    // (-0.9, 1.5), which turns to (1.5, 0.9) and gives (4, 3.4). Back keeps x and flips z.
    const Case cases[] = {
        {Math::Forward, {1.6f, 0, 4}},
        {-Math::Right, {1, 0, 1.6f}},
        {Math::Right, {4, 0, 3.4f}},
        {-Math::Forward, {1.6f, 0, 1}},
        {Math::Normalized(Vec3(1, 0, 1)), {1.6f, 0, 1}}, // any other direction faces back
    };
    for (const Case& each : cases) {
        const TeamAnchors anchors = GatherAreaAnchor::GetTeamAnchors(each.arrow, 2);
        EXPECT_NEAR(anchors.offsets[0].x, each.firstOfTwo.x, 1e-5);
        EXPECT_NEAR(anchors.offsets[0].z, each.firstOfTwo.z, 1e-5);
        EXPECT_EQ(anchors.commanderIndex, 1);
    }
}

} // namespace
} // namespace ostrabay

#include "battle/sides/AnchorMatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrabay {
namespace {

// Three anchors across the area (corner offsets), the commander in the middle.
const std::vector<Vec3> Row = {{0.5f, 0, 2.5f}, {2.5f, 0, 2.5f}, {4.5f, 0, 2.5f}};

TEST(AnchorMatcherTest, TroopsKeepTheirSideOfTheFormationAndTheCommanderItsPlace) {
    AnchorMatcher matcher;
    // The team stands far off, mirrored: the right-hand soldier will take the right-hand anchor.
    const std::vector<AnchorMatcher::Member> members = {
        {{102, 0, 50}, false}, {{100, 0, 50}, true}, {{98, 0, 50}, false}};
    std::vector<Vec3> anchors(3, Vec3(-1));
    matcher.Match(members, {Row, 1}, anchors);
    EXPECT_EQ(anchors[0], Row[2]);
    EXPECT_EQ(anchors[1], Row[1]);
    EXPECT_EQ(anchors[2], Row[0]);
}

TEST(AnchorMatcherTest, ACommanderAloneGetsTheCommanderAnchor) {
    AnchorMatcher matcher;
    const std::vector<AnchorMatcher::Member> members = {{{7, 0, 7}, true}};
    const std::vector<Vec3> one = {{2.5f, 0, 2.5f}};
    std::vector<Vec3> anchors(1, Vec3(-1));
    matcher.Match(members, {one, 0}, anchors);
    EXPECT_EQ(anchors[0], one[0]);
}

TEST(AnchorMatcherTest, MoreTroopsThanAnchorsLeavesTheRestUntouched) {
    AnchorMatcher matcher;
    const std::vector<AnchorMatcher::Member> members(4, AnchorMatcher::Member{});
    std::vector<Vec3> anchors(4, Vec3(-1));
    matcher.Match(members, {Row, 1}, anchors);
    EXPECT_EQ(anchors[3], Vec3(-1));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(anchors[i], Vec3(-1));
}

} // namespace
} // namespace ostrabay

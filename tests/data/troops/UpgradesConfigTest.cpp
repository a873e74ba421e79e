/*
 * Checks how upgrade tables turn a level into a bonus. The commander, attacker and skill tree
 * tables add up a rate per level within segments, while the tower, dungeon and roguelike tables
 * repeat a short cycle of scales. The fixture stores the tables, then RuntimeInit parses them for
 * the getters.
 */
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Content.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/upgrades/" + name + ".csv", std::move(text));
    return TextAsset("test/upgrades/" + name);
}

class UpgradesConfigTest : public testing::Test {
protected:
    UpgradesConfigTest() {
        const std::string header = "Upper Level,Attack Add Percent,Health Add Percent,Defense Add Percent\n";
        // Each row gives the rate per level up to and including its upper level.
        upgrades._commanderUpgradeTA = Table("commander", header + "10,0.05,0.05,0.05\n20,0.03,0.03,0.03\n");
        upgrades._attackerUpgradeTA = Table("attacker", header + "50,0.1,0.2,0.3\n");
        upgrades._towerLevelTA = Table("tower", "Level Base,Stat Add Percent\n1,1.0\n2,1.1\n3,1.2\n");
        upgrades._dungeonLevelTA = Table("dungeon", "Level Base,Stat Add Percent\n");
        upgrades._roguelikeLevelTA = Table("roguelike", "Level Base,Stat Add Percent\n1,1.5\n");
        upgrades.RuntimeInit();
    }

    LogCapture log;
    UpgradesConfigV2 upgrades;
};

TEST_F(UpgradesConfigTest, LevelBonusesAddUpSegmentBySegment) {
    EXPECT_EQ(upgrades.GetCommanderBonusPercent(1), LevelBonus{});
    // Level 1 is the starting point and earns nothing, so level 10 has nine steps: 9 * 0.05 =
    // 0.45. Level 15 adds 5 * 0.03 to reach 0.6.
    EXPECT_FLOAT_EQ(upgrades.GetCommanderBonusPercent(10).attack, 0.45f);
    EXPECT_FLOAT_EQ(upgrades.GetCommanderBonusPercent(15).health, 0.6f);
    EXPECT_FLOAT_EQ(upgrades.GetCommanderBonusPercent(99).defense, 0.45f + 10 * 0.03f) << "no more past the end";
    EXPECT_EQ(upgrades.GetCommanderMaxLevelCanReach(), 20);
    EXPECT_FLOAT_EQ(upgrades.GetAttackerBonusPercent(15).defense, 14 * 0.3f) << "the raiders' table is its own";

    EXPECT_EQ(upgrades.GetCommanderBonusPercent(0), LevelBonus{});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("GetBonusPercent at level 0 fail!"));
}

TEST_F(UpgradesConfigTest, ScaleTablesRepeatTheirCycleWithItsGrowth) {
    // A table value of 1.0 means no extra, hence 0 at level 1. Each further cycle adds last minus
    // first, 0.2 here: level 5 is row 2 plus one cycle, 0.1 + 0.2 = 0.3, and level 7 is row 1 plus
    // two, 0.4.
    const std::pair<int, float> cases[] = {{1, 0}, {2, 0.1f}, {3, 0.2f}, {4, 0.2f}, {5, 0.3f}, {7, 0.4f}};
    for (const auto& [level, scale] : cases)
        EXPECT_NEAR(upgrades.TowerGetAttackerStatScale(level), scale, 1e-6f) << level;
    // With a single row, last minus first is zero, so the scale stays at 0.5 on every level.
    EXPECT_FLOAT_EQ(upgrades.RoguelikeGetAttackerStatScale(9), 0.5f);

    EXPECT_FLOAT_EQ(upgrades.DungeonGetAttackerStatScale(3), 0) << "an empty table would divide by zero";
    EXPECT_FLOAT_EQ(upgrades.TowerGetAttackerStatScale(0), 0);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST(SkillTreeUpgradeConfig, BranchBonusesBySegment) {
    LogCapture log;
    SkillTreeUpgradeConfigV2 tree;
    tree._units = {{5, {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f}}, {10, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}}};
    EXPECT_FLOAT_EQ(tree.GetStatsBonusPercent(StatID::Health, 0), 0);
    EXPECT_FLOAT_EQ(tree.GetStatsBonusPercent(StatID::Health, 5), 4 * 0.02f);
    // Levels 2 to 5 use the first unit and levels 6 and 7 the second.
    EXPECT_FLOAT_EQ(tree.GetStatsBonusPercent(StatID::CritDamage, 7), 4 * 0.04f + 2 * 0.4f) << "crit damage is 4th";
    EXPECT_FLOAT_EQ(tree.GetStatsBonusPercent(StatID::MoveSpeed, 3), 0);
    EXPECT_FLOAT_EQ(tree.GetStatsBonusPercent(StatID::Attack, -1), 0);
    EXPECT_EQ(log.TakeErrors().size(), 2u);

    // Five numbers instead of six: the lookup gives 0 and logs an error.
    tree._units = {{10, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}}};
    EXPECT_FLOAT_EQ(tree.GetStatsBonusPercent(StatID::Attack, 4), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SkillTreeUpgradeUnitV2 | BranchBonusPercent statID Attack fail!"));
}

} // namespace
} // namespace ostrabay

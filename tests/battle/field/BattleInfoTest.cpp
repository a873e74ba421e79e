/*
 * Builds battles for five game modes from one small hand-written level table and compares the
 * mode, island, chapter, level and difficulty they report with a row of expected values.
 */
#include "battle/field/BattleInfo.h"
#include "state/progress/ProgressData.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

TEST(BattleInfoTest, EachModeNamesItsIslandLevelAndDifficulty) {
    LevelsConfig levels;
    // Chapters and levels count from one, these lists from zero: chapter 1, level 2 must pick
    // element [0][1], "islands/c1l2".
    levels._chapterIslandARs = {{{"islands/c1l1", "islands/c1l2"}}, {{"islands/c2l1"}}};
    levels._towerIslandAR = "islands/tower";
    // The order matters to the rows below: a Blueprint battle expects the second path, a Sigil
    // battle the third.
    levels._dungeonIslandARs = {"islands/coin", "islands/blueprint", "islands/sigil"};
    // There are two islands, yet a row below asks for level 4 and expects the second: a level past
    // the end of the list must still get an island from it.
    levels._roguelikeIslandARs = {"islands/r1", "islands/r2"};
    ProgressData progress;

    struct Case {
        BattleInfo info;
        ModeID mode;
        const char* island;
        int chapter, level;
        LevelDifficulty difficulty;
    };
    const Case cases[] = {
        {BattleInfo(levels, 1, 2, LevelDifficulty::Hard), ModeID::Story, "islands/c1l2", 1, 2, LevelDifficulty::Hard},
        {BattleInfo("islands/onboard"), ModeID::Onboard, "islands/onboard", 0, 0, LevelDifficulty::Easy},
        {BattleInfo::CreateTowerBattle(levels, progress), ModeID::Tower, "islands/tower", 0, 1, LevelDifficulty::Easy},
        {BattleInfo::CreateDungeonBattle(levels, progress, DungeonType::Sigil, 4), ModeID::Dungeon, "islands/sigil", 0,
         4, LevelDifficulty::Easy},
        // -1 takes the saved next level (none played yet) and the saved floor.
        {BattleInfo::CreateDungeonBattle(levels, progress, DungeonType::Blueprint, -1), ModeID::Dungeon,
         "islands/blueprint", 0, 1, LevelDifficulty::Easy},
        {BattleInfo::CreateRoguelikeBattle(levels, progress, 4), ModeID::Roguelike, "islands/r2", 0, 4,
         LevelDifficulty::Easy},
        {BattleInfo::CreateRoguelikeBattle(levels, progress, -1), ModeID::Roguelike, "islands/r1", 0, 1,
         LevelDifficulty::Easy},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.Mode(), c.mode) << c.island;
        EXPECT_EQ(c.info.IslandAR(), c.island);
        EXPECT_EQ(c.info.thChapter(), c.chapter) << c.island;
        EXPECT_EQ(c.info.thLevel(), c.level) << c.island;
        EXPECT_EQ(c.info.Difficulty(), c.difficulty) << c.island;
    }
    // The dungeon type has no column in the table, so it is checked by index. Index 4 is the
    // Blueprint row; a row inserted above it would shift these indices.
    EXPECT_EQ(cases[4].info.dungeonType(), DungeonType::Blueprint);
    EXPECT_TRUE(cases[0].info.IsStory());
    EXPECT_TRUE(cases[2].info.IsTower());
}

} // namespace
} // namespace ostrabay

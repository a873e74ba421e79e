/*
 * Runs the level tables from CSV text to finished wave plans. The fixture stores small tables as
 * content, hands them to the levels config and calls RuntimeInit, after which the tests ask for
 * plans, time limits and islands. What is being fought, and on which lanes, comes from hooks in a
 * shared CurrentBattle object, so a test switches mode or level by changing the fixture's own
 * fields. Faulty input is expected to give an empty or absent result plus a logged error, and the
 * tests read those errors back from the log.
 */
#include "data/levels/LevelsConfig.h"
#include "data/Constant.h"
#include "data/battle/IslandsOutsideConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace ostrabay {
namespace {

using testing::ElementsAre;

// Stores the text under the full path, while the returned asset carries the name without the
// "tables/" prefix and the ".csv" ending; the two must stay in step or the table will not be
// found.
TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/levels/" + name + ".csv", std::move(text));
    return TextAsset("test/levels/" + name);
}

constexpr std::string_view ChapterHeader = "Level,Difficulty,Allow Play Time,Wave,Delay Time,Wait Other Team Time,"
                                           "Boat Path,Boat Speed,Attacker ID,Attacker Level,Quantity\n";
// Unlike the chapter header, this one has no attacker level and no play time: tower boats take
// their level from the battle instead.
constexpr std::string_view TowerHeader =
    "Pool Type,Pool Level,Wave,Delay Time,Wait Other Team Time,Boat Path,Boat Speed,Attacker ID,Quantity\n";

// Lanes differ only in x, so a boat's x tells which lane it was given.
BoatPathConfig Lane(float x) {
    return {{x, 0, -40}, {x, 0, -5}};
}

class LevelsConfigTest : public testing::Test {
protected:
    LevelsConfigTest() {
        lanes._paths = {Lane(0), Lane(10), Lane(20)};
        // The rows are out of order on purpose: wave 3 stands before the second row of wave 1,
        // wave 2 has no row, and lanes -1 and 3 lie outside the three that exist.
        levels._chaptersTextAssets = {Table("chapter1", std::string(ChapterHeader) +
                                                            "1,Easy,90,1,0.1,0,0,4,S1_MilitiaA,1,3\n"
                                                            "1,Normal,70,1,0,0,0,4,B1_DualWielderA,1,1\n"
                                                            "1,Easy,60,3,2,0,-1,4,S1_ArcherA,2,4\n"
                                                            "1,Easy,60,1,1.5,0,3,5,E1_BruteA,1,1\n"
                                                            "2,Hard,120,1,0,0,1,4,S1_InfantryA,5,2\n")};
        levels._onboardTextAssets =
            Table("onboard", std::string(ChapterHeader) + "1,Easy,0,1,0.1,0,0,4,S1_MilitiaA,1,1\n"
                                                          "1,Easy,0,1,0.1,0,1,4,S1_MilitiaA,1,1\n"
                                                          "1,Easy,0,1,0.5,0,2,4,S1_MilitiaA,1,1\n"
                                                          "1,Easy,0,2,0.1,0,0,4,S1_MilitiaA,1,1\n");
        // Normal has pool 1 only. Special has pools 1 and 3 but no pool 2, and its pool 1 puts
        // four boats in one wave, one more than there are lanes. There is no Boss row at all.
        levels._towerTextAsset = Table("tower", std::string(TowerHeader) + "Normal,1,1,0,0,0,4,S1_MilitiaA,2\n"
                                                                           "Normal,1,1,1,0,0,4,S1_ArcherA,2\n"
                                                                           "Normal,1,1,1,0,0,4,S1_ArcherB,2\n"
                                                                           "Normal,1,2,1,0,0,4,S1_ArcherB,2\n"
                                                                           "Special,1,1,0,0,0,4,S1_MilitiaA,2\n"
                                                                           "Special,1,1,0,0,0,4,S1_MilitiaA,2\n"
                                                                           "Special,1,1,0,0,0,4,S1_MilitiaA,2\n"
                                                                           "Special,1,1,0,0,0,4,S1_MilitiaA,2\n"
                                                                           "Special,3,1,0,0,0,4,S1_MilitiaA,2\n");
        levels._dungeonTextAsset = Table("dungeon", std::string(TowerHeader));
        levels._chapterIslandARs = {{{"islands/bay", "islands/cove"}}};
        levels._roguelikeIslandARs = {"islands/a", "islands/b", "islands/c"};
        levels._dungeonIslandARs = {"islands/coin", "islands/blueprint"};
        // The hooks read the fixture's fields at the time of each call, so a test may change info
        // or lanes between two plans without setting the hooks again.
        Shared<LevelsConfig::CurrentBattle>().info = [this] { return info; };
        Shared<LevelsConfig::CurrentBattle>().boatPaths = [this] { return &lanes; };
        // Comes after the tables and island lists have been assigned, since it prepares the config
        // from them.
        levels.RuntimeInit();
    }
    // No engine ends this test's run, so it empties the hooks that point into it itself.
    ~LevelsConfigTest() override { Shared<LevelsConfig::CurrentBattle>() = {}; }

    // Declared first, so it is built before the other members and destroyed after them.
    LogCapture log;
    BoatPathsConfig lanes;
    // The default descriptor stands for chapter 1, level 1, Easy in the campaign, which the first
    // story test relies on.
    std::optional<BattleDescriptor> info = BattleDescriptor{};
    LevelsConfig levels;
};

TEST_F(LevelsConfigTest, AStoryPlanHasEveryWaveUpToTheLastAndKeepsTheRowsOrder) {
    const std::optional<WavesConfigV2> plan = levels.GetCurrentBattleWavesConfig();
    ASSERT_TRUE(plan);
    // The count follows the highest wave number, 3, and not the two waves that have rows; wave 2
    // is present but holds no boats.
    ASSERT_EQ(plan->Waves().size(), 3u);
    const auto& first = plan->Waves()[0].Boats();
    ASSERT_EQ(first.size(), 2u) << "the Normal row stays out";
    EXPECT_EQ(first[0].attackerID(), AttackerID::S1_MilitiaA);
    EXPECT_EQ(first[1].attackerID(), AttackerID::E1_BruteA);
    EXPECT_TRUE(plan->Waves()[1].Boats().empty());
    EXPECT_EQ(plan->Waves()[2].Boats()[0].AttackerLevel(), 2);
    EXPECT_TRUE(plan->HasElite());
    EXPECT_FALSE(plan->HasBoss()) << "its only boss is an elite";
    EXPECT_EQ(plan->Waves()[2].ToString(), "Boat: S1_ArcherA, Quantity: 4, Level 2, Delay: 2\n");

    // Lane numbers are clamped to the nearest end: 3 becomes index 2, and -1 becomes index 0.
    EXPECT_EQ(first[1].DockingLocation(), lanes._paths[2].dockingLocation) << "lane 3 is past the end";
    EXPECT_EQ(plan->Waves()[2].Boats()[0].DepartureLocation(), lanes._paths[0].departureLocation);
    // The error for lane 3 comes first although its row stands after the one with -1, because
    // boats are built wave by wave and not in table order.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Setup fail! pathIndex 3 pathsCount 3", "Setup fail! pathIndex -1 pathsCount 3"));

    // Level 1 Easy has rows with 90, 60 and 60; the later values are ignored.
    EXPECT_FLOAT_EQ(levels.GetCurrentBattleAllowPlayTime(), 90) << "the level's first row decides";
    // Mind the argument order: here the difficulty comes before the level, whereas the wave and
    // attacker lookups take the level first.
    EXPECT_FLOAT_EQ(levels.GetBattleAllowPlayTime(1, LevelDifficulty::Hard, 2), 120);
    EXPECT_EQ(levels.GetAllAttackerIDs(1, 1, LevelDifficulty::Normal), std::set{AttackerID::B1_DualWielderA});
}

TEST_F(LevelsConfigTest, MissingLevelsIslandsAndLanesAreLogged) {
    // A known chapter without the level still gives a plan, only with no waves; an unknown
    // chapter, such as 5 below, gives no plan.
    const std::optional<WavesConfigV2> empty = levels.GetStoryWavesConfig(1, 9, LevelDifficulty::Easy);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Waves().empty());
    EXPECT_FLOAT_EQ(levels.GetBattleAllowPlayTime(1, LevelDifficulty::Easy, 9), 0);
    EXPECT_FALSE(levels.GetStoryWavesConfig(5, 1, LevelDifficulty::Easy));
    EXPECT_EQ(levels.GetIslandAR(1, 3), "");
    // Island numbers count from 1, so 2 is the second and last entry of the chapter.
    EXPECT_EQ(levels.GetIslandAR(1, 2), "islands/cove");
    EXPECT_EQ(log.TakeErrors().size(), 4u);

    lanes._paths.clear();
    EXPECT_FALSE(levels.GetCurrentBattleWavesConfig()) << "no lanes: no battle";
    // An unset hook and an empty lane list end the same way, with the same message.
    Shared<LevelsConfig::CurrentBattle>().boatPaths = nullptr;
    EXPECT_FALSE(levels.GetCurrentBattleWavesConfig()) << "no island: no battle";
    // The lanes hook is still unset here, yet only the missing battle is logged, so that check
    // comes first.
    info.reset();
    EXPECT_FALSE(levels.GetCurrentBattleWavesConfig());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Setup fail! Check boatPaths in island config!",
                                              "Setup fail! Check boatPaths in island config!",
                                              "LevelsConfig | GetCurrentBattleWavesConfig: there is no battle"));
}

TEST_F(LevelsConfigTest, TowerLevelsDrawAPoolOfTheirKind) {
    // These cases fit a rule in which multiples of 25 are Boss, other multiples of 5 are Special
    // and the rest are Normal. 25 and 50 are multiples of 5 too, so the Boss test has to come
    // first.
    const std::pair<int, TowerDungeonPoolType> kinds[] = {
        {24, TowerDungeonPoolType::Normal},  {25, TowerDungeonPoolType::Boss}, {26, TowerDungeonPoolType::Normal},
        {10, TowerDungeonPoolType::Special}, {50, TowerDungeonPoolType::Boss}, {45, TowerDungeonPoolType::Special}};
    for (const auto& [level, kind] : kinds)
        EXPECT_EQ(TowerDungeonCSV::PoolTypeOf(level), kind) << level;

    // Level 12 is of the Normal kind, whose single pool makes the draw predictable: three boats in
    // wave 1 and one in wave 2.
    info = BattleDescriptor{ModeID::Tower, 1, 12, LevelDifficulty::Easy};
    const std::optional<WavesConfigV2> plan = levels.GetCurrentBattleWavesConfig();
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->Waves().size(), 2u);
    std::set<float> used;
    // All three rows name lane 0, yet the boats must depart from three different lanes, so the
    // column does not decide the lane here.
    for (const WaveBoatConfigV2& boat : plan->Waves()[0].Boats()) {
        EXPECT_EQ(boat.AttackerLevel(), 12);
        used.insert(boat.DepartureLocation().x);
    }
    EXPECT_EQ(used.size(), 3u) << "the boats of a wave take lanes of their own";

    info->thLevel = 25;
    EXPECT_FALSE(levels.GetCurrentBattleWavesConfig()) << "the table has no boss pool";
    info->mode = ModeID::Dungeon;
    info->thLevel = 3;
    EXPECT_FALSE(levels.GetCurrentBattleWavesConfig()) << "the dungeon table is empty";
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

// Level 5 draws among the Special pools. Pool 1 gives four boats, pool 3 gives one, and pool 2
// gives a plan without waves, which is still a plan and not a failure.
TEST_F(LevelsConfigTest, SurplusBoatsWrapRoundTheLanesAndPoolsWithoutRowsGiveNoWaves) {
    info = BattleDescriptor{ModeID::Tower, 1, 5, LevelDifficulty::Easy};
    bool sawEmpty = false, sawFull = false;
    // The pool is drawn at random, so the test repeats until each outcome is practically certain:
    // if the three pools are equally likely, missing a given one 60 times has a chance of
    // (2/3)^60, about 3 in 10^11.
    for (int draw = 0; draw < 60; ++draw) {
        const std::optional<WavesConfigV2> plan = levels.GetCurrentBattleWavesConfig();
        ASSERT_TRUE(plan);
        if (plan->Waves().empty()) {
            sawEmpty = true;
            continue;
        }
        const auto& boats = plan->Waves()[0].Boats();
        std::multiset<float> used;
        for (const WaveBoatConfigV2& boat : boats)
            used.insert(boat.DepartureLocation().x);
        // Four boats single out pool 1. With three lanes, one of them has to serve twice.
        if (boats.size() == 4) {
            sawFull = true;
            EXPECT_EQ(std::set<float>(used.begin(), used.end()).size(), 3u) << "every lane, one of them twice";
        }
    }
    EXPECT_TRUE(sawEmpty) << "pool 2 has no rows";
    EXPECT_TRUE(sawFull);
    // No other message is accepted, so an empty draw may not log an error of its own.
    for (const std::string& error : log.TakeErrors())
        EXPECT_EQ(error, "WaveConfigV2 | Fail at pool 1");
}

TEST_F(LevelsConfigTest, IslandsOfTheOtherModes) {
    EXPECT_EQ(levels.RoguelikeIslandAR(1), "islands/a");
    // Floors count from 1 and wrap round the three islands: (7 - 1) % 3 is 0, the first one.
    EXPECT_EQ(levels.RoguelikeIslandAR(7), "islands/a");
    EXPECT_EQ(levels.RoguelikeIslandAR(3), "islands/c");
    EXPECT_EQ(levels.DungeonIslandAR(DungeonType::Blueprint), "islands/blueprint");
    // The dungeon list has two entries and none for Sigil, which gives an empty reference and the
    // one error counted below.
    EXPECT_EQ(levels.DungeonIslandAR(DungeonType::Sigil), "");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(levels.ChapterCount(), 1);
    EXPECT_EQ(levels.GetLevelsCount(1), 2);
    // Wave 1 has three boats, but only the two with delay 0.1 arrive together; the third waits
    // 0.5, and the boat of wave 2 is not counted.
    EXPECT_EQ(levels.OnboardGetNumberBoatAtFirst(), 2);

    // The config keeps a pointer to this local, so it has to live until the last name lookup.
    IslandsOutsideConfig names;
    names._islands["Whale Bay"]._assetReferenceGUID = "islands/cove";
    levels._islandsOutsideConfig = &names;
    EXPECT_EQ(levels.GetIslandName(levels.GetIslandAR(1, 2)), "Whale Bay");
    EXPECT_EQ(levels.GetIslandName("islands/nowhere"), "");
}

TEST_F(LevelsConfigTest, OnboardingAndRoguelikePlans) {
    info = BattleDescriptor{ModeID::Onboard, 0, 1, LevelDifficulty::Easy};
    const std::optional<WavesConfigV2> onboard = levels.GetCurrentBattleWavesConfig();
    ASSERT_TRUE(onboard);
    EXPECT_EQ(onboard->Waves().size(), 2u);
    EXPECT_FLOAT_EQ(levels.GetCurrentBattleAllowPlayTime(), 0) << "only the campaign has a time star";

    info->mode = ModeID::Roguelike;
    // Roguelike waves come from this hook and not from a table. The plan is built anew when it is
    // asked for, with the lanes of that moment.
    Shared<LevelsConfig::CurrentBattle>().roguelikeWaves = [this] {
        std::vector<WaveBoatConfigV2> boats;
        // The 9 is the lane number, past the last of three lanes, so the boat docks at index 2 and
        // one error is logged. No speed is passed, which is why the checks below accept a range.
        boats.emplace_back(AttackerID::B2_BruteArcherA, 3, 0.5f, 7, 9, lanes._paths);
        return std::optional(WavesConfigV2({WaveConfigV2(std::move(boats))}));
    };
    const std::optional<WavesConfigV2> floor = levels.GetCurrentBattleWavesConfig();
    ASSERT_TRUE(floor);
    const WaveBoatConfigV2& boat = floor->Waves().at(0).Boats().at(0);
    EXPECT_TRUE(floor->HasBoss());
    EXPECT_GE(boat.BoatSpeed(), Constant::Roguelike::BoatSpeedMin);
    EXPECT_LE(boat.BoatSpeed(), Constant::Roguelike::BoatSpeedMax);
    EXPECT_FLOAT_EQ(boat.WaitOtherTeam(), 0);
    EXPECT_EQ(boat.DockingLocation(), lanes._paths[2].dockingLocation);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Setup fail! pathIndex 9"));
}

} // namespace
} // namespace ostrabay

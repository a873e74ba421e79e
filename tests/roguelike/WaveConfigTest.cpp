/*
 * Checks how a floor's waves are planned from four tables: which difficulty an attacker has, how
 * many waves a floor holds, which sub-waves make up a wave and how many boats of each difficulty a
 * sub-wave may bring. The fixture writes small tables into the engine's content and initialises a
 * config from them. The tests then ask that config for single lookups or for a whole plan, and
 * compare the logged errors as closely as the results.
 */
#include "roguelike/waves/RoguelikeWaveConfig.h"

#include "data/troops/Classify.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <set>

namespace ostrabay::Roguelike {
namespace {

using testing::ElementsAre;

class WaveConfigTest : public EngineTest {
protected:
    // Two floors; waves 1 and 2 of one Easy sub-wave, wave 3 of an Easy and an Elite one.
    void Load(const std::string& subwaves = "SubwaveDifficulty,EasyMin,EasyMax,NormalMin,NormalMax,HardMin,HardMax,"
                                            "SuperHardMin,SuperHardMax,EliteMin,EliteMax,BossMin,BossMax,DelayTime\n"
                                            "Easy,3,4,0,0,0,0,0,0,0,0,0,0,7\n"
                                            "Elite,2,3,0,0,0,0,0,0,1,1,0,0,5\n"
                                            "Boss,2,3,0,0,0,0,0,0,0,0,1,1,6\n") {
        // The order of the B rows is the order in which floors meet the bosses: B1 on floor 1, B2
        // on floor 2, B3 on floor 3.
        Content::Put("tables/test/difficulty.csv", "AttackerID,Difficulty\nS1_MilitiaA,Easy\nS1_ArcherA,Easy\n"
                                                   "E1_BruteA,Elite\nB1_DualWielderA,Boss\nB2_BruteArcherA,Boss\n"
                                                   "B3_BruteA,Boss\n");
        Content::Put("tables/test/floors.csv", "Floor,WaveQuantity\n1,1\n2,3\n");
        Content::Put("tables/test/types.csv",
                     "ThWave,ThSubWave,SubWaveType\n1,1,Easy\n2,1,Easy\n3,1,Easy\n3,2,Elite\n");
        Content::Put("tables/test/subwaves.csv", subwaves);
        // The asset names go without the "tables/" folder and the ".csv" ending under which the
        // content was stored above.
        config._attackerDifficultyTA = TextAsset("test/difficulty");
        config._floorWaveQuantityTA = TextAsset("test/floors");
        config._subwaveTypeTA = TextAsset("test/types");
        config._subwaveTA = TextAsset("test/subwaves");
        config._boatAttackerCounts[AttackerDifficultyID::Easy] = {2, 5};
        config._boatAttackerCounts[AttackerDifficultyID::Elite] = {1, 1};
        config._boatAttackerCounts[AttackerDifficultyID::Boss] = {1, 1};
        // Comes after the tables and boat counts are set, since the config is built from them.
        config.RuntimeInit();
    }

    static std::vector<BoatPathConfig> Paths(int count) {
        std::vector<BoatPathConfig> paths(static_cast<size_t>(count));
        // Lane i docks at x = i, so a boat's x tells which lane it took.
        for (int i = 0; i < count; ++i)
            paths[static_cast<size_t>(i)].dockingLocation = Vec3(static_cast<float>(i), 0, 0);
        return paths;
    }

    RoguelikeWaveConfig config;
};

TEST_F(WaveConfigTest, FloorsPastTheTableKeepItsLastCountAndTheBossesGoRound) {
    // Opened before Load, so that the errors logged while the config is initialised are counted
    // too.
    LogCapture log;
    Load();
    EXPECT_EQ(config.FloorWaveQuantityCSV().GetWaveCount(1), 1);
    EXPECT_EQ(config.FloorWaveQuantityCSV().GetWaveCount(40), 3);
    const AttackerDifficultyCSV& table = config.AttackerDifficultyCSV();
    EXPECT_EQ(table.GetBossAtFloor(1), AttackerID::B1_DualWielderA);
    EXPECT_EQ(table.GetBossAtFloor(3), AttackerID::B3_BruteA);
    // With three bosses the round starts again on floors 4 and 7.
    EXPECT_EQ(table.GetBossAtFloor(4), AttackerID::B1_DualWielderA);
    EXPECT_EQ(table.GetBossAtFloor(7), AttackerID::B1_DualWielderA);
    // Kinds the table leaves out are Easy, each after one error; the kinds that are never drawn are not asked after.
    EXPECT_EQ(config.ToDifficulty(AttackerID::S2_InfantryA), AttackerDifficultyID::Easy);
    EXPECT_EQ(config.ToDifficulty(AttackerID::E1_BruteA), AttackerDifficultyID::Elite);
    const std::vector<std::string> errors = log.TakeErrors();
    // The 6 are the rows of the difficulty table above, which leaves 41 errors.
    EXPECT_EQ(errors.size(), 50u - 6u - 3u);
    // One in all, so the lookup of the same kind above did not log it again.
    EXPECT_EQ(std::ranges::count(errors, "Not found attacker S2_InfantryA"), 1);
    EXPECT_EQ(std::ranges::count(errors, "Not found attacker S4_CyclopRangeA"), 0);
}

TEST_F(WaveConfigTest, EveryWaveUsesEachLaneOnceAndTheLastSubWaveOfTheFloorBringsItsBoss) {
    {
        // Takes the errors Load logs for the kinds its table leaves out, so that they do not mix
        // with those of the calls under test.
        LogCapture quiet;
        Load();
        quiet.TakeErrors();
    }
    LogCapture log;
    // A row allows at most four boats, for example three Easy and one Elite, so twelve lanes are
    // enough for a wave of even three sub-waves.
    const std::optional<WavesConfigV2> plan = config.GetWavesConfig(2, Paths(12));
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->Waves().size(), 3u);
    for (const WaveConfigV2& wave : plan->Waves()) {
        std::set<float> lanes;
        for (const WaveBoatConfigV2& boat : wave.Boats()) {
            lanes.insert(boat.DockingLocation().x);
            EXPECT_EQ(boat.AttackerLevel(), 2);
        }
        EXPECT_EQ(lanes.size(), wave.Boats().size()) << "no two boats of a wave share a lane";
    }
    const std::vector<WaveBoatConfigV2>& last = plan->Waves().back().Boats();
    EXPECT_EQ(last.back().attackerID(), AttackerID::B2_BruteArcherA) << "floor 2 meets the second boss";
    // 6 is the Boss row's delay; the Elite row, which the type table names for wave 3's last
    // sub-wave, has 5.
    EXPECT_FLOAT_EQ(last.back().Delay(), 6) << "the last boat of a sub-wave carries the row's delay";
    // The first wave is one Easy sub-wave, so its boats keep to the 2 to 5 attackers set in Load.
    for (const WaveBoatConfigV2& boat : plan->Waves().front().Boats()) {
        EXPECT_GE(boat.Quantity(), 2);
        EXPECT_LE(boat.Quantity(), 5);
    }
    EXPECT_TRUE(config.CanMakeFloor(2));
}

TEST_F(WaveConfigTest, BoatsBeyondTheLanesTakeTheFirstAndAnImpossibleCompositionRefusesTheFloor) {
    {
        LogCapture quiet;
        Load();
        quiet.TakeErrors();
    }
    LogCapture log;
    // A sub-wave brings at least three boats here, so with two lanes at least one boat finds none
    // left. That is logged, but the plan is still made.
    const std::optional<WavesConfigV2> plan = config.GetWavesConfig(1, Paths(2));
    ASSERT_TRUE(plan);
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_GE(errors.size(), 1u);
    EXPECT_EQ(std::ranges::count(errors, "availableBoatPaths count 0"), static_cast<long>(errors.size()));

    // The Easy row must have three Easy boats and may have a fourth, so a size of three leaves
    // nothing to chance.
    const auto three = config.SubwaveCSV().GetRandomSubwaveConfig(AttackerDifficultyID::Easy, 3);
    ASSERT_TRUE(three);
    EXPECT_THAT(three->first,
                ElementsAre(AttackerDifficultyID::Easy, AttackerDifficultyID::Easy, AttackerDifficultyID::Easy));
    // Five boats would need two beyond the three required, but the row offers only one more (4 -
    // 3). Hard has no row at all, which is a different error.
    EXPECT_FALSE(config.SubwaveCSV().GetRandomSubwaveConfig(AttackerDifficultyID::Easy, 5));
    EXPECT_FALSE(config.SubwaveCSV().GetRandomSubwaveConfig(AttackerDifficultyID::Hard, 3));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Config fail! candidateBoats has 1 boat!", "Not found subwaveDifficultyID Hard"));

    // Without a Boss composition no floor can end, so none starts.
    {
        LogCapture quiet;
        // Loads the same config a second time, now with an Easy row alone. Floor 1 has no Elite
        // sub-wave, so the Boss row is the one it misses.
        Load("SubwaveDifficulty,EasyMin,EasyMax,NormalMin,NormalMax,HardMin,HardMax,SuperHardMin,SuperHardMax,"
             "EliteMin,EliteMax,BossMin,BossMax,DelayTime\nEasy,3,4,0,0,0,0,0,0,0,0,0,0,7\n");
        quiet.TakeErrors();
    }
    EXPECT_FALSE(config.CanMakeFloor(1));
    // Eight lanes would be plenty, so the refusal comes from the composition. Each of the two
    // calls logs the absent row once.
    EXPECT_FALSE(config.GetWavesConfig(1, Paths(8)));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Not found subwaveDifficultyID Boss", "Not found subwaveDifficultyID Boss"));
}

} // namespace
} // namespace ostrabay::Roguelike

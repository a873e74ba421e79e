/*
 * Checks the wave data model: how endless block numbers map onto a finite list, how days and gates
 * are walked, how island rewards are summed up, and which values a fresh config starts with. The
 * configs are built in memory, without any content.
 */
#include "data/items/EmojiHelper.h"
#include "data/waves/EndlessWavesConfig.h"
#include "data/waves/WavesConfig.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

EndlessWavesConfig Blocks(int count, int loopBlockIndex) {
    EndlessWavesConfig config;
    config._blocks.resize(count);
    for (EndlessBlockConfig& block : config._blocks) {
        block._days.resize(3);
    }
    config._loopBlockIndex = loopBlockIndex;
    return config;
}

TEST(EndlessWaves, BlocksPastTheEndRepeatTheTail) {
    const EndlessWavesConfig config = Blocks(5, 2);
    // The tail from index 2 to 4 is three blocks long. Number 8 is 6 past its start: 6 / 3 = 2
    // passes with remainder 0, which is block 2 again.
    for (const auto& [number, block, passes] : {std::tuple{4, 4, 0}, {5, 2, 1}, {6, 3, 1}, {7, 4, 1}, {8, 2, 2}}) {
        EXPECT_EQ(config.GetConfigBlockIndex(number), std::pair(block, passes)) << "block number " << number;
    }
}

TEST(EndlessWaves, WithoutARepeatingTailTheLastBlockRepeats) {
    // Both indexes lie outside the five blocks, so block 4 forms a tail of one and number 7 is its
    // third repeat.
    for (const int loopBlockIndex : {5, 9}) {
        EXPECT_EQ(Blocks(5, loopBlockIndex).GetConfigBlockIndex(7), std::pair(4, 3));
    }
}

TEST(EndlessWaves, TheLastDayLeadsToTheNextBlockNumber) {
    const EndlessWavesConfig config = Blocks(5, 2);
    // Takes and returns the running block number, not the index in the config: number 6 maps to
    // block 3, whose last day is 2.
    EXPECT_EQ(config.GetNextDayIndex(6, 1), std::pair(6, 2));
    EXPECT_EQ(config.GetNextDayIndex(6, 2), std::pair(7, 0));
}

TEST(EndlessWaves, GatePathsComeGateByGate) {
    EndlessWavesConfig config;
    for (const char* name : {"A", "B", "C"}) {
        EndlessGateConfig& gate = config._gates.emplace_back();
        gate._name = name;
        gate._boatPaths.resize(1);
        // Stores the gate's letter as a coordinate, so each path shows where it came from.
        gate._boatPaths[0].dockingLocation.x = static_cast<float>(name[0]);
    }
    // Paths follow the order of the gates in the config, not of the letters asked for.
    const std::vector<EndlessBoatPathConfig> paths = config.GetAllBoatPathsInManyGates("CA");
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].dockingLocation.x, 'A');
    EXPECT_EQ(paths[1].dockingLocation.x, 'C');
}

TEST(IslandReward, TheSummaryAddsGemsCoinsAndKeys) {
    LogCapture log;
    IslandRewardConfig gem;
    gem._type = IslandRewardID::Gem;
    IslandRewardConfig coin;
    coin._type = IslandRewardID::Coin;
    coin._coinQuantity = 50;
    IslandRewardConfig commander;
    commander._type = IslandRewardID::Commander;
    const std::vector rewards{gem, coin, commander};

    // The gem's 3 is the default quantity. Keys are listed even at 0, and the commander is left
    // out with an error.
    EXPECT_EQ(IslandRewardConfig::RewardsToString(rewards), std::string("3 ") + EmojiHelper::Gem + "    50 " +
                                                                EmojiHelper::Coin + "    0 " +
                                                                EmojiHelper::ChestKey(ChestID::Coin));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("should not have reward of type Commander")));
}

TEST(WaveConfig, StartsAsTheOlderModelDefinedIt) {
    const WaveConfig wave;
    EXPECT_EQ(wave.Quantity(), 6);
    EXPECT_EQ(wave.DepartureLocation(), Vec3(30, 0, 30));
    EXPECT_EQ(IslandRewardConfig()._commanderID, static_cast<CommanderID>(-1));
}

} // namespace
} // namespace ostrabay

/*
 * Checks the arithmetic behind tower, roguelike and dungeon rewards. Each test sets only the
 * numbers it needs on a config asset and compares the computed amounts around a threshold, where a
 * step changes or a cycle begins. Dungeon curves need Init before they can be looked up, whereas
 * the tower and roguelike calculations read their fields directly.
 */
#include "data/modes/DungeonConfigAsset.h"
#include "data/modes/RougelikeConfigAsset.h"
#include "data/modes/TowerConfigAsset.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

TowerDailyRewardConfig Curve() {
    return {.amountStart = 100, .amountRank0 = 10, .amountRank1 = 25, .levelUnlockRank1 = 5};
}

TEST(TowerDailyReward, TheStepChangesAtTheThresholdLevel) {
    // Levels 1 to 4 add 10 each and levels from 5 on add 25: level 4 gives 100 + 4 * 10 = 140, and
    // level 7 gives 140 + 3 * 25 = 215.
    for (const auto& [level, amount] : {std::pair{0, 100}, {4, 140}, {5, 165}, {7, 215}}) {
        EXPECT_EQ(Curve().GetReward(level), amount) << "level " << level;
    }
}

TEST(TowerConfig, MilestonesPastTheListRepeatTheLastSix) {
    TowerConfigAsset tower;
    for (int id = 0; id < 10; ++id) {
        tower.rewards.push_back({id, id * 5 + 4, {BaseItem(RewardID::TowerCoin, id)}});
    }
    EXPECT_EQ(tower.GetAndCalculatorReward(9)->point, 49);
    // Points go on rising by 5 from the last stored 49, so id 12 needs 49 + 3 * 5 = 64. Its reward
    // is taken from the last six entries, ids 4 to 9, at offset id % 6: 12 gives 4 + 0 and 17
    // gives 4 + 5.
    for (const auto& [id, point, sharedWith] : {std::tuple{12, 64, 4}, {17, 89, 9}}) {
        const std::optional<ProcessConfig> milestone = tower.GetAndCalculatorReward(id);
        ASSERT_TRUE(milestone);
        EXPECT_EQ(milestone->id, id);
        EXPECT_EQ(milestone->point, point);
        EXPECT_EQ(milestone->rewards[0].Amount, sharedWith);
    }
    EXPECT_EQ(tower.rewards.size(), 10u) << "a computed milestone is not stored";
}

TEST(TowerConfig, FewerThanSixMilestonesCannotRepeat) {
    LogCapture log;
    TowerConfigAsset tower;
    // One short of the six a cycle needs: id 4 is still stored and found, while id 5 would have to
    // be computed and is refused.
    tower.rewards.resize(5);
    EXPECT_TRUE(tower.GetAndCalculatorReward(4));
    EXPECT_FALSE(tower.GetAndCalculatorReward(5));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST(TowerConfig, EveryFifthLevelPaysTheSpecialTowerCoins) {
    TowerConfigAsset tower;
    tower.winTowerCoinReward = BaseItem(RewardID::TowerCoin, 1);
    tower.winTowerCoinSpecialReward = BaseItem(RewardID::TowerCoin, 5);
    // Levels count from 0, so 4 and 9 are the fifth and the tenth, and 5 is an ordinary one.
    EXPECT_EQ(tower.GetWinTowerCoinReward(4).Amount, 5);
    EXPECT_EQ(tower.GetWinTowerCoinReward(9).Amount, 5);
    EXPECT_EQ(tower.GetWinTowerCoinReward(5).Amount, 1);
}

TEST(RougelikeConfig, TheWaveReachedMultipliesBothCurves) {
    RougelikeConfigAsset roguelike;
    roguelike.coin = {.amountStart = 3};
    roguelike.roguelikeCoin = {.amountStart = 10};
    // The expected amounts match factors of 1, 1.5, 2 and 2.5, with fractions dropped: at wave 10,
    // 3 * 1.5 = 4.5 pays 4, and at wave 20, 3 * 2.5 = 7.5 pays 7.
    for (const auto& [wave, coins, roguelikeCoins] : {std::tuple{9, 3, 10}, {10, 4, 15}, {19, 6, 20}, {20, 7, 25}}) {
        const std::vector<BaseItem> reward = roguelike.GetReward(0, wave);
        ASSERT_EQ(reward.size(), 2u);
        EXPECT_EQ(reward[0].Type, RewardID::Coin);
        EXPECT_EQ(reward[0].Amount, coins) << "wave " << wave;
        EXPECT_EQ(reward[1].Type, RewardID::RougelikeCoin);
        EXPECT_EQ(reward[1].Amount, roguelikeCoins) << "wave " << wave;
    }
    EXPECT_EQ(roguelike.GetShopsItem(1), nullptr);
}

TEST(DungeonConfig, AKindWithoutACurveIsLoggedAndGivesNone) {
    LogCapture log;
    DungeonConfigAsset dungeon;
    dungeon.DungeonRewards.resize(2);
    dungeon.DungeonRewards[0].amountStart = 7;
    dungeon.DungeonRewards[1].amountStart = 9; // A second Coin curve, which is ignored.
    dungeon.Init();
    EXPECT_EQ(dungeon.GetDungeonReward(DungeonType::Coin)->amountStart, 7);
    EXPECT_EQ(dungeon.GetDungeonReward(DungeonType::Sigil), nullptr);
    // The single error belongs to the Sigil lookup; the duplicate curve is passed over without
    // one.
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    EXPECT_EQ(DungeonTypeExtension::GetAdsType(DungeonType::Sigil), AdsType::DungeonAdsSigil);
    const std::optional<BaseItem> blueprints = DungeonTypeExtension::GetDungeonReward(DungeonType::Blueprint);
    ASSERT_TRUE(blueprints);
    EXPECT_EQ(blueprints->Type, RewardID::Blueprints);
    EXPECT_EQ(blueprints->Id, -1);
}

} // namespace
} // namespace ostrabay

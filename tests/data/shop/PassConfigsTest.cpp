/*
 * Folds reward rows into the levels of a battle pass and checks how levels are found. Several rows
 * may describe one level: each adds its reward, while the exp comes from the row that states it.
 * Looking up an absent level by number creates it, so that lookup is not a pure read; the lookup
 * by exp can give null.
 */
#include "data/shop/BattlePassConfig.h"
#include "data/shop/IAPPassConfigAsset.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

LevelBattlePassConfigCsv Row(int level, int exp, RewardID type, int quantity) {
    LevelBattlePassConfigCsv row;
    row.level = level;
    row.exp = exp;
    row.reward.rewardType = type;
    row.reward.quantity = quantity;
    return row;
}

TEST(BattlePassConfig, RowsOfALevelKeepTheirOrderAndTheNormalPassGetsItsPackages) {
    BattlePassConfig passes;
    // Only the first row states the exp. The zeros of the other two must not overwrite 500.
    passes.normalCsv = {Row(3, 500, RewardID::Coin, 100), Row(3, 0, RewardID::Gem, 20),
                        Row(3, 0, RewardID::GachaKey, 1)};
    passes.eventHeroCsv = {Row(0, 10, RewardID::Coin, 0), Row(0, 0, RewardID::Gem, 5)};
    passes.ConvertNormal();
    passes.ConvertEventHero();

    const LevelBattlePassConfig& level = passes.normal.GetLevelConfig(3);
    EXPECT_EQ(level.exp, 500);
    ASSERT_EQ(level.rewards.size(), 3u);
    EXPECT_EQ(level.rewards[2].Type, RewardID::GachaKey);
    EXPECT_EQ(passes.normal.iAPPremium1, IAPPackageID::BattlePassPremium1);
    EXPECT_EQ(passes.normal.iAPPremium2, IAPPackageID::BattlePassPremium3);

    // SG_01 is the package value 0, so this slot was left at its default: only the normal
    // conversion assigns premium packages.
    EXPECT_EQ(passes.eventHero.iAPPremium1, IAPPackageID::SG_01);
    ASSERT_EQ(passes.eventHero.GetLevelConfig(0).rewards.size(), 1u) << "a row of quantity 0 adds nothing";
    EXPECT_EQ(passes.eventHero.GetLevelConfig(0).rewards[0].Type, RewardID::Gem);
    EXPECT_EQ(passes.GetBattlePassConfig(BattlePassType::EventHero2), nullptr);

    LevelBattlePassConfig& added = passes.normal.GetLevelConfig(40);
    EXPECT_EQ(&added, &passes.normal.GetLevelConfig(40));
    // Level 3 came from the rows and 40 from the first lookup; the second lookup found it again
    // and added nothing.
    EXPECT_EQ(passes.normal.levels.size(), 2u);
}

TEST(IAPPassConfig, TheLevelByExpIsTheFirstWithinReachElseLevelZero) {
    IAPPassConfig pass;
    // Both levels are created before any address is compared, so the later lookups only find them.
    pass.GetLevelConfig(0).exp = 1;
    pass.GetLevelConfig(1).exp = 5;
    EXPECT_EQ(pass.GetLevelConfigByExp(0), &pass.GetLevelConfig(0));
    // An exp of 0 lies below both thresholds and 7 above both, yet each gives level 0: the result
    // is not the highest level reached.
    EXPECT_EQ(pass.GetLevelConfigByExp(7), &pass.GetLevelConfig(0));
    EXPECT_EQ(IAPPassConfig().GetLevelConfigByExp(0), nullptr);
}

} // namespace
} // namespace ostrabay

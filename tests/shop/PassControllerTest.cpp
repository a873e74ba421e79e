/*
 * Checks how the main battle pass and the hero pass turn exp into levels, pay their rewards and
 * fill their tracks. SetUp writes small level tables into the config and calls Rebuild last, after
 * both are complete. The main pass tests then set level and exp straight in the saved record and
 * ask the controller, while the hero tests go through SetExp. The main pass keeps the exp left
 * over within its level, but the hero pass keeps the total and finds its level from it.
 */
#include "data/config/GameConfig.h"
#include "data/shop/BattlePassConfig.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "shop/ShopGameTest.h"
#include "shop/passes/GamePassController.h"
#include "shop/passes/IAPPassController.h"
#include "state/hub/GameController.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {
namespace {

// The main pass: six levels of 100 exp, whose rewards are 1, 2 and 3 coins times (level + 1) on the free and the two
// premium tracks. The hero pass reaches its levels at 1, 5, 10 and 20 exp.
class PassControllerTest : public ShopGameTest {
protected:
    void SetUp() override {
        ShopGameTest::SetUp();
        BaseBattlePassConfig& pass = Progress::config()->BattlePass().normal;
        // The reference points into the live config, so the old levels are cleared first;
        // push_back would otherwise add the six behind them.
        pass.levels.clear();
        for (int level = 0; level < 6; ++level)
            pass.levels.push_back({level,
                                   100,
                                   {BaseItem(RewardID::Coin, level + 1), BaseItem(RewardID::Coin, 2 * (level + 1)),
                                    BaseItem(RewardID::Coin, 3 * (level + 1))}});
        IAPPassConfig& hero = Progress::config()->IAPPass().GetIAPPassConfig(IAPPassType::EventHero);
        // All levels are reset before the loop, which fills only the first four; old values behind
        // them would add thresholds and rewards.
        hero.levels = {};
        const int thresholds[] = {1, 5, 10, 20};
        for (int level = 0; level < 4; ++level)
            hero.GetLevelConfig(level) = {level,
                                          thresholds[level],
                                          IAPPackageID::EventHeroPass_01,
                                          {BaseItem(RewardID::Coin, 1), BaseItem(RewardID::Gem, 1)}};
        Rebuild();
    }
    GamePassController& Pass() { return Hub().GetBattlePass(BattlePassType::Normal); }
    BattlePassUserData& Record() { return Pass().UserData(); }
};

TEST_F(PassControllerTest, ExpRaisesSeveralLevelsAtOnceAndStopsAtTheLast) {
    struct Case {
        int level, exp, add, levelAfter, expAfter;
    };
    // From 0/0, 250 exp pays for two levels of 100 and leaves 50. From 4/90, 590 points pay for
    // the one level left, and the other 490 are kept as exp. At level 5 the level stays, but one
    // level's 100 still comes off: 150 leaves 50.
    for (const Case& test : std::vector<Case>{
             {0, 0, 250, 2, 50}, {0, 0, 100, 1, 0}, {3, 40, 60, 4, 0}, {4, 90, 500, 5, 490}, {5, 0, 150, 5, 50}}) {
        Record().level = test.level;
        Record().exp = test.exp;
        Pass().AddExp(test.add);
        EXPECT_EQ(std::pair(Record().level, Record().exp), std::pair(test.levelAfter, test.expAfter))
            << test.level << "/" << test.exp << " + " << test.add;
    }
}

TEST_F(PassControllerTest, ABoughtLevelCostsAGemForEachMissingPoint) {
    // 40 of 100 points are there, so the missing 60 cost 60 gems, and the next level starts at 0
    // exp.
    Record().level = 3;
    Record().exp = 40;
    Give(BaseItem(RewardID::Gem, 100));
    const int gems = Count(RewardID::Gem);
    Pass().OnBuyItem();
    EXPECT_EQ(Count(RewardID::Gem), gems - 60);
    EXPECT_EQ(std::pair(Record().level, Record().exp), std::pair(4, 0));
}

TEST_F(PassControllerTest, ClaimAllPaysEachReachedLevelOnceAndAPremiumTrackBoughtLaterCatchesUp) {
    // Levels count from 0, so level 2 means three reached levels with 1, 2 and 3 free coins.
    Record().level = 2;
    const int coins = Count(RewardID::Coin);
    ASSERT_TRUE(Pass().CanClaimAll());
    Pass().ClaimAll({});
    EXPECT_EQ(Count(RewardID::Coin), coins + 1 + 2 + 3) << "the current level counts as reached";
    EXPECT_FALSE(Pass().CanClaimAll());
    // The first premium track owes 2 + 4 + 6 = 12 coins for the same three levels. Claims are kept
    // per track, so level 1 can be claimed again although its free reward is paid.
    Record().isActivePremium1 = true;
    EXPECT_TRUE(Pass().CanClaimLevel(1));
    EXPECT_FALSE(Pass().CanClaimLevel(3));
    Pass().ClaimAll({});
    EXPECT_EQ(Count(RewardID::Coin), coins + 6 + 2 * 6);
    Pass().ClaimAll({});
    EXPECT_EQ(Count(RewardID::Coin), coins + 18);
}

TEST_F(PassControllerTest, TheTrackFillsEachLevelsSegmentAroundItsNode) {
    Record().level = 2;
    Record().exp = 0;
    // A level's node sits in the middle of its segment. Level 2 with 0 exp therefore fills segment
    // 2 to its half.
    EXPECT_FLOAT_EQ(Pass().GetFillAmount(1), 1);
    EXPECT_FLOAT_EQ(Pass().GetFillAmount(2), 0.5f);
    EXPECT_FLOAT_EQ(Pass().GetFillAmount(3), 0);
    // Written past AddExp, so the level stays 2 with a full 100 exp: the fill has come to node 3,
    // the middle of the next segment.
    Record().exp = 100;
    EXPECT_FLOAT_EQ(Pass().GetFillAmount(3), 0.5f);
    EXPECT_EQ(Pass().GetProcess(), "100/100");
    Record().exp = 30;
    EXPECT_EQ(Pass().GetProcess(), "30/100");
    Record().level = 4;
    Record().exp = 0;
    EXPECT_EQ(Pass().GetProcess(), "100/100") << "the last two levels read full";
}

TEST_F(PassControllerTest, TheHeroPassReachesLevelsByExpAndFillsBetweenThresholds) {
    IAPPassController& pass = Hub().GetIAPPass(IAPPassType::EventHero);
    // 5 is exactly the threshold of level 1, and meeting it is enough.
    pass.SetExp(5);
    EXPECT_EQ(pass.GetCurrentLevel(), 1);
    EXPECT_FLOAT_EQ(pass.GetFillAmount(0), 1);
    EXPECT_FLOAT_EQ(pass.GetFillAmount(1), 0.5f);
    EXPECT_FLOAT_EQ(pass.GetFillAmount(2), 0);
    // 8 lies at 0.6 of the way from 5 to 10. The first half of that way belongs to segment 1, so
    // 0.1 is left for segment 2.
    pass.SetExp(8);
    EXPECT_FLOAT_EQ(pass.GetFillAmount(2), 0.1f);
    EXPECT_FLOAT_EQ(pass.GetFillAmount(1), 1);
    pass.SetExp(0);
    EXPECT_EQ(pass.UserData().exp, 8) << "0 is ignored";

    const int coins = Count(RewardID::Coin);
    // With 8 exp, levels 0 and 1 are reached, each with one free coin. Level 2 opens at 10.
    pass.ClaimAll({});
    EXPECT_EQ(Count(RewardID::Coin), coins + 2);
    EXPECT_FALSE(pass.CanClaimAll());
    pass.SetExp(10);
    EXPECT_TRUE(pass.CanClaimAll());
}

} // namespace
} // namespace ostrabay

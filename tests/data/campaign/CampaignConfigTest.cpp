/*
 * Tests how flat imported rows become nested campaign data, and how progress is compared with an
 * unlock rule. Conversion groups rows by chapter, difficulty and level, and the getters then
 * return references into the result. Those getters add what is missing, so a lookup can grow the
 * config.
 */
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/FeatureConfig.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// The chapter is left at its default, which the tests read back as chapter 0. One quantity feeds
// both the first-win reward and the rate reward.
CampaignChapterConfigCsv Row(int quantity, float rate = 0) {
    CampaignChapterConfigCsv row;
    row.difficulty = LevelDifficulty::Normal;
    row.level = 2;
    row.firstRewardWin.rewardType = RewardID::Gem;
    row.firstRewardWin.quantity = quantity;
    row.RateReward.firstWinRate = rate;
    row.RateReward.reward.rewardType = RewardID::Coin;
    row.RateReward.reward.quantity = quantity;
    return row;
}

TEST(CampaignConfig, RowsOfALevelFoldIntoOneEntry) {
    CampaignConfig campaign;
    // All three rows name the same level. The zero quantity adds no first-win reward, leaving 100
    // and 5, while the single rate reward ends with the last row's 50 and 5.
    campaign.chapterCsv = {Row(100, 30), Row(0, 0), Row(5, 50)};
    campaign.ConvertChapter();

    CampaignLevelConfig& level = campaign.GetChapter(0).GetLevel(LevelDifficulty::Normal, 2);
    ASSERT_EQ(level.firstRewardWin.size(), 2u);
    EXPECT_EQ(level.firstRewardWin[1].Amount, 5);
    EXPECT_FLOAT_EQ(level.RateReward.rate, 50);
    EXPECT_EQ(level.RateReward.reward.Amount, 5);
    EXPECT_TRUE(campaign.chapterCsv.empty());
    // The key reads as chapter 2, then 2 for Hard, then 07 for the level.
    EXPECT_EQ(CampaignConfig::GetKey(2, LevelDifficulty::Hard, 7), 2207);
}

TEST(CampaignConfig, AnUnknownLevelIsAddedOnceWithItsKeys) {
    CampaignConfig campaign;
    CampaignChapterConfig& chapter = campaign.GetChapter(3);
    CampaignLevelConfig& level = chapter.GetLevel(LevelDifficulty::Easy, 9);
    EXPECT_EQ(&level, &chapter.GetLevel(LevelDifficulty::Easy, 9));
    EXPECT_EQ(level.chapter, 3);
    EXPECT_EQ(chapter.easyLevel.size(), 1u);
    // A value outside the enum gives null instead of a new list.
    EXPECT_EQ(chapter.GetDifficulty(static_cast<LevelDifficulty>(7)), nullptr);
}

TEST(CampaignConfig, MapChestsPayInRowOrder) {
    CampaignConfig campaign;
    // Unlike first-win rewards, a chest with zero quantity is kept, so later chests don't shift
    // position. The imported rows also stay after conversion.
    for (const int quantity : {1, 2, 0}) {
        MapChestConfigCsv& row = campaign.mapChestCsv.emplace_back();
        row.difficulty = LevelDifficulty::Hard;
        row.reward.quantity = quantity;
    }
    campaign.ConvertMapChest();
    const auto& rewards = campaign.GetMapChest(0).GetDifficulty(LevelDifficulty::Hard).rewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[1].Amount, 2);
    EXPECT_EQ(campaign.mapChestCsv.size(), 3u);
}

TEST(FeatureUnlock, PositionsGoByChapterThenDifficultyThenLevel) {
    FeaturedUnlockConfig rule;
    rule.chapter = 1;
    rule.level = 4;
    rule.levelDifficulty = LevelDifficulty::Normal;
    rule.levelAccountRequipment = 10;
    using enum LevelDifficulty;
    // Level counts only when chapter and difficulty are equal: Hard level 0 passes a Normal level
    // 4 rule, while chapter 0 Hard level 9 fails. The last row has the position but fails on
    // account level 9 against 10.
    for (const auto& [chapter, difficulty, level, account, unlocked] : {std::tuple{1, Normal, 4, 10, true},
                                                                        {1, Normal, 3, 10, false},
                                                                        {1, Hard, 0, 10, true},
                                                                        {2, Easy, 0, 10, true},
                                                                        {0, Hard, 9, 10, false},
                                                                        {2, Easy, 0, 9, false}}) {
        // IsUnlock takes the level before the difficulty, the reverse of the tuples.
        EXPECT_EQ(rule.IsUnlock(chapter, level, difficulty, account), unlocked)
            << chapter << " " << EnumName(difficulty) << " " << level << " " << account;
    }
    EXPECT_TRUE(rule.IsUnlockSame(1, 4, Normal));
    EXPECT_FALSE(rule.IsUnlockSame(1, 4, Hard));
}

} // namespace
} // namespace ostrabay

/*
 * Checks the rewards for idle time, quests, logins and activity. The tests fill configs or Csv
 * rows by hand, convert the rows where there are any, and query the result. They also fix what a
 * miss does, which differs by getter: some give null or no value, others store an empty entry and
 * return it.
 */
#include "data/home/ActiveRewardConfigAsset.h"
#include "data/home/IdleRewardConfigAsset.h"
#include "data/home/LoginConfig.h"
#include "data/home/QuestsConfig.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

TEST(IdleReward, TheTierIsTheLastThatStartsStrictlyBefore) {
    IdleRewardConfigAsset idle;
    // In ascending order of chapter, then level. The third number in the cases below is an index
    // into this list.
    for (const auto& [chapter, level] : {std::pair{0, 0}, {0, 5}, {1, 0}, {2, 3}}) {
        IdleRewardConfig& tier = idle.IdleReward.emplace_back();
        tier.chapterId = chapter;
        tier.level = level;
    }
    // (0, 5) only equals the start of tier 1 and stays on tier 0, while (0, 6) is past it. The
    // chapter is compared before the level, so (5, 0) is past the tier at (2, 3).
    for (const auto& [chapter, level, tier] : {std::tuple{0, 5, 0}, {0, 6, 1}, {1, 2, 2}, {1, 9, 2}, {5, 0, 3}}) {
        EXPECT_EQ(idle.GetIdleRewardCanUse(chapter, level), &idle.IdleReward[tier]) << chapter << ", " << level;
    }
}

TEST(IdleReward, NoTierOrNoOddsIsLoggedAndGivesNothing) {
    LogCapture log;
    const IdleRewardConfigAsset idle;
    EXPECT_EQ(idle.GetIdleRewardCanUse(0, 0), nullptr);
    EXPECT_EQ(IdleRewardConfig().GetRarity(), std::nullopt);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST(IdleReward, OnlyARowWithOddsReplacesThem) {
    IdleRewardConfig tier;
    IdleRewardConfigCsv row;
    tier.Convert(row);
    EXPECT_TRUE(tier.raritys.empty());
    row.rarityEpic = 10;
    tier.Convert(row);
    // The list has one place for each rarity column, and Epic is at index 3.
    EXPECT_THAT(tier.raritys, testing::ElementsAre(0, 0, 0, 10, 0, 0));
}

TEST(QuestsConfig, RowsOfAQuestFoldAndMissingIdsAreNull) {
    QuestsConfig quests;
    BaseQuestConfigCsv first;
    first.questId = 5;
    first.questType = QuestType::SpendGems;
    first.count = 100;
    first.reward.quantity = 50;
    BaseQuestConfigCsv second;
    second.questId = 5;
    // A quantity of -1 still adds its reward, while the 0 of the third row adds none, so three
    // rows give two rewards. The type and count of the first row stay, although the later rows
    // don't set them.
    second.reward.quantity = -1;
    BaseQuestConfigCsv none = second;
    none.reward.quantity = 0;
    quests.dailysCsv = {first, second, none};
    quests.ConvetDaily();

    const BaseQuestConfig* quest = quests.GetQuestConfig(QuestCategoryType::Daily, 5);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questType, QuestType::SpendGems);
    EXPECT_EQ(quest->count, 100);
    EXPECT_EQ(quest->rewards.size(), 2u);

    EXPECT_EQ(quests.GetQuestConfig(QuestCategoryType::Weekly, 999), nullptr);
    EXPECT_TRUE(quests.weeklys.empty());
    // Unlike GetQuestConfig, this getter stores an empty quest for an unknown id, so the list
    // grows from 0 to 1.
    quests.GetWeekly(999);
    EXPECT_EQ(quests.weeklys.size(), 1u);
}

TEST(QuestsConfig, AnAccountLevelTargetIsShownFromOne) {
    BaseQuestConfig quest;
    quest.questType = QuestType::LevelAccount;
    // For account levels the stored target is one less than the shown one, so 9 is shown as 10.
    // The login quest below shows its 9 unchanged.
    quest.count = 9;
    EXPECT_EQ(quest.GetCountUI(), "10");
    quest.questType = QuestType::Login;
    EXPECT_EQ(quest.GetCountUI(), "9");
}

TEST(LoginConfig, AnUnknownTrackIsStoredEmpty) {
    LoginConfig login;
    GroupProcessConfig& track = login.GetGroupProcessConfig(ProcessType::EventChristmasVipCoin);
    EXPECT_TRUE(track.processes.empty());
    EXPECT_EQ(&track, &login.GetGroupProcessConfig(ProcessType::EventChristmasVipCoin));
    EXPECT_EQ(login.groupProcess.size(), 1u);
}

TEST(ActiveReward, RowsAreNeverMergedEvenWithEqualTimes) {
    ActiveRewardConfigAsset active;
    // Two rows with the same default values, which still have to give two rewards. Convert uses
    // the rows up and leaves the Csv list empty.
    active.activeRewardsCsv.resize(2);
    active.Convert();
    EXPECT_EQ(active.activeRewards.size(), 2u);
    EXPECT_TRUE(active.activeRewardsCsv.empty());
}

} // namespace
} // namespace ostrabay

/*
 * Checks the event configs: default values, the folding of imported rows into one entry per key,
 * and picks by rate. The convert tests fill a Csv list by hand, run the matching convert method
 * and then query the entries it made.
 */
#include "data/events/EventStaminaConfigAsset.h"
#include "data/events/RollingConfigAsset.h"
#include "data/events/SeasonConfigAsset.h"
#include "engine/core/Serialize.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

TEST(SeasonConfig, AnAssetWithoutValuesHasTheDefaultBonuses) {
    const HalloweenConfigAsset season = FromJson<HalloweenConfigAsset>("{}", JsonStyle::Authored);
    EXPECT_EQ(season.pitySystem, 100);
    EXPECT_EQ(season.BatToCoin, 50);
    EXPECT_THAT(season.chapterBonus, testing::ElementsAre(1, 1.2f, 1.4f, 1.6f));
    EXPECT_THAT(season.difficultyBonus, testing::ElementsAre(1, 1.5f, 2));
    // Compared as JSON text, so the Christmas asset has to store the same fields and values as the
    // plain season asset.
    EXPECT_EQ(ToJson(ChristmasConfigAsset{}), ToJson(SeasonConfigAsset{}));
}

TEST(RollingConfig, RowsOfASlotKeepTheirSetValuesAndAllRewards) {
    RollingConfigAsset rolling;
    GroupRollingConfigCsv first;
    first.slotId = 2;
    first.buyType = BuyType::IAP;
    first.point = 5;
    // The copy keeps slotId 2, so both rows fold into one slot. Its Free and 0 points must not
    // replace IAP and 5, yet its reward is still added.
    GroupRollingConfigCsv second = first;
    second.buyType = BuyType::Free;
    second.point = 0;
    rolling.groupsCsv = {first, second};
    rolling.ConvertRolling();

    const RollingConfig* slot = rolling.GetGroupRollingConfig(0).GetRollingConfig(2);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->buyType, BuyType::IAP);
    EXPECT_EQ(slot->point, 5);
    EXPECT_EQ(slot->rewards.size(), 2u);
    // A miss gives null and stores nothing: the count below is still 1.
    EXPECT_EQ(rolling.GetGroupRollingConfig(0).GetRollingConfig(9), nullptr);
    EXPECT_EQ(rolling.GetGroupRollingConfig(0).rollings.size(), 1u);
}

TEST(EventStaminaConfig, WheelRowsOfASegmentTakeTheSetRate) {
    EventStaminaConfigAsset stamina;
    RateRewardConfigCsv first;
    first.id = 1;
    // Both rows belong to segment 1. Only the second sets a rate, and the segment ends with that
    // 25 and the rewards of both.
    RateRewardConfigCsv second = first;
    second.rate = 25;
    stamina.gachaWheelCsv = {first, second};
    stamina.ConvertGachaWheel();
    EXPECT_FLOAT_EQ(stamina.GetGachaWheel(1).rate, 25);
    EXPECT_EQ(stamina.GetGachaWheel(1).rewards.size(), 2u);
    EXPECT_EQ(stamina.gachaWheel.size(), 1u);
}

TEST(RateConfig, AnEmptyWheelGivesNoSlot) {
    const std::vector<LuckyWheelConfig> wheel;
    EXPECT_EQ(RateConfigExtensions::GetRandomIndex<LuckyWheelConfig>(wheel), -1);
    EXPECT_EQ(RateConfigExtensions::GetRandom<LuckyWheelConfig>(wheel), nullptr);
    std::vector<LuckyWheelConfig> one(3);
    // Only the middle one of three segments is given a rate, so the pick has to be index 1.
    one[1].rate = 1;
    EXPECT_EQ(RateConfigExtensions::GetRandomIndex<LuckyWheelConfig>(one), 1);
}

} // namespace
} // namespace ostrabay

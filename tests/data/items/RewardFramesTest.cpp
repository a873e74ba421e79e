/*
 * Three config assets are filled with rows in code, indexed or converted, and then queried, to pin
 * what becomes of duplicate keys, blank cells and missing entries.
 */
#include "data/home/RuleConfigAsset.h"
#include "data/items/UIRewardConfig.h"
#include "data/services/AdsConfigAsset.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

TEST(UIRewardConfig, TheFirstFrameOfAKindAndIdWins) {
    UIRewardConfig frames;
    // Both rows share the kind Gear and the id 12, so the earlier one, Epic, must win.
    frames.backgroundBaseItems = {{1, RewardID::Gear, 12, RarityID::Epic}, {2, RewardID::Gear, 12, RarityID::Rare}};
    frames.Init();
    EXPECT_EQ(UIRewardConfig::GetKey(RewardID::Gem, 0), 14'000'000);
    EXPECT_EQ(frames.GetBackgroundItemConfig(BaseItem(RewardID::Gear, 1, 12))->rarityId, RarityID::Epic);
    EXPECT_EQ(frames.GetBackgroundItemConfig(BaseItem(RewardID::Gear, 1, 13)), nullptr);
    EXPECT_EQ(frames.GetUICommanderConfig(CommanderID::SwordA), nullptr);
}

TEST(RuleConfig, RowsAddPagesAndTheirTermsInOrder) {
    RuleConfigAsset rules;
    // The blank key adds no page, and the zero amounts of the later rows leave the first row's 3
    // standing.
    for (const auto& [amount, key] : {std::pair{3, "rule/first"}, {0, ""}, {0, "rule/second"}}) {
        RuleConfigCsv& row = rules.itemSelectCsv.emplace_back();
        row.ruleType = RuleType::EventHalloween;
        row.amount = amount;
        row.strKey = key;
    }
    rules.ConvertRule();
    const RuleConfig& rule = rules.GetRule(RuleType::EventHalloween);
    EXPECT_EQ(rule.amount, 3);
    EXPECT_THAT(rule.strKey, testing::ElementsAre("rule/first", "rule/second"));
    EXPECT_TRUE(rules.itemSelectCsv.empty());
}

TEST(AdsConfig, AnUnindexedPlacementHasNoLimit) {
    AdsConfigAsset ads;
    ads.configs = {{AdsType::Win, TimeRemainType::Day, 5, 0}, {AdsType::Win, TimeRemainType::Week, 1, 0}};
    // Without Init the lookup gives null although the rows are there; afterwards the Day row hides
    // the later Week row.
    EXPECT_EQ(ads.GetIAPConfig(AdsType::Win), nullptr);
    ads.Init();
    EXPECT_EQ(ads.GetIAPConfig(AdsType::Win)->limit, 5);
}

} // namespace
} // namespace ostrabay

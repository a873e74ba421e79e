/*
 * Covers the commander lookups: class and rarity by ID, skill levels by commander level, and
 * prices and stars by key. The rarity table is parsed from CSV text in RuntimeInit, so the content
 * must be registered first. The price and star tables are built from row lists by separate convert
 * calls.
 */
#include "data/commanders/CommanderConfig.h"
#include "data/commanders/CommanderExts.h"
#include "data/commanders/HeroRarityConfig.h"
#include "engine/core/Content.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

TEST(CommanderExts, ClassAndRarityComeFromTheTable) {
    LogCapture log;
    EXPECT_EQ(CommanderExts::ToClassID(CommanderID::SwordA), DefenderClassID::Sword);
    EXPECT_EQ(CommanderExts::ToClassID(CommanderID::ShieldA), DefenderClassID::Shield);
    EXPECT_EQ(CommanderExts::ToClassID(CommanderID::MageSA), DefenderClassID::Mage);
    EXPECT_EQ(CommanderExts::ToRarityID(CommanderID::MageA), HeroRarityID::Legendary);
    EXPECT_EQ(CommanderExts::ToRarityID(CommanderID::SwordSA), HeroRarityID::Mythic);
    EXPECT_EQ(CommanderExts::ToShortDebugName(CommanderID::SwordB), "B");
    EXPECT_EQ(CommanderExts::ToShortDebugName(CommanderID::MageSA), "SA");

    // An ID outside the table still returns a value, class 0 or Common, and logs one error per
    // lookup.
    EXPECT_EQ(static_cast<int>(CommanderExts::ToClassID(static_cast<CommanderID>(1400))), 0);
    EXPECT_EQ(CommanderExts::ToRarityID(static_cast<CommanderID>(1400)), HeroRarityID::Common);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Commander to Class ID fail! commanderID: 1400",
                                              "Commander to Rarity ID fail! commanderID: 1400"));
}

TEST(HeroRarityConfig, SkillLevelsFollowTheCommandersLevel) {
    LogCapture log;
    // The passive rows put level 3 before level 2 on purpose, so the result can't rest on rows
    // being sorted.
    Content::Put("tables/test/rarity.csv", "Skill Type,Skill Index (ThSkill),Skill Level,Commander Level\n"
                                           "Active,0,2,10\nActive,0,3,20\n"
                                           "Passive,1,3,30\nPassive,1,2,20\nPassive,3,1,5\nPassive,4,1,1\n");
    HeroRarityConfig rarity;
    rarity._skillLevelTextAsset = TextAsset("test/rarity");
    rarity.RuntimeInit();
    EXPECT_EQ(rarity.GetActiveSkillLevel(5), 0);
    // Level 15 has passed the threshold of 10 but not 20, which gives skill level 2. Reaching a
    // threshold exactly is enough, as level 20 shows.
    EXPECT_EQ(rarity.GetActiveSkillLevel(15), 2);
    EXPECT_EQ(rarity.GetActiveSkillLevel(20), 3);
    // Slot 1 reaches level 3 at exactly 30, and slot 2 has no rows, so it stays at 0.
    EXPECT_THAT(rarity.GetPassiveSkillLevels(CommanderID::SwordA, 30), ElementsAre(3, 0));
    EXPECT_THAT(rarity.GetPassiveSkillLevels(CommanderID::SwordSA, 25), ElementsAre(2, 0, 1))
        << "three slots for a mythic commander, and slot 4 is never read";
    EXPECT_EQ(HeroRarityConfig::GetPassiveSkillCount(CommanderID::ShieldB), 2);
}

TEST(CommanderConfig, MissingLevelsAreFreeAndStarsAreOnlyWhatWasAuthored) {
    CommanderConfig config;
    CommanderLevelUpConfig& level = config.GetLevelUpConfig(7);
    EXPECT_EQ(level.level, 7);
    EXPECT_TRUE(level.rewards.empty());
    EXPECT_EQ(&config.GetLevelUpConfig(7), &level);
    EXPECT_EQ(config.levelUps.size(), 1u);

    EXPECT_EQ(config.GetStarConfig(23), nullptr);
    // The key is star 2 times ten plus 3. This two-argument form adds a missing entry, while the
    // key form only searches and returned null just before.
    CommanderStarConfig& star = config.GetStarConfig(2, 3);
    EXPECT_EQ(star.key, 23);
    EXPECT_EQ(config.GetStarConfig(23), &star);
}

TEST(CommanderConfig, ImportKeepsOnlyPositivePricesInOrder) {
    CommanderConfig config;
    // The first row gives 5 cards and 2 tokens, the second 100 coins. The three zeros are dropped,
    // and both rows add to the same level's price.
    config.levelUpsCsv = {{1, 5, 0, 2}, {1, 0, 100, 0}};
    config.Convert();
    const std::vector<BaseItem>& price = config.GetLevelUpConfig(1).rewards;
    ASSERT_EQ(price.size(), 3u);
    EXPECT_EQ(price[0].Type, RewardID::CommanderCard);
    EXPECT_EQ(price[0].Amount, 5);
    EXPECT_EQ(price[1].Type, RewardID::Token);
    EXPECT_EQ(price[2].Type, RewardID::Coin);
    EXPECT_TRUE(config.levelUpsCsv.empty());

    // Both rows have key 11, so they share one entry and the later maximum of 30 stands.
    config.starConfigsCsv = {{1, 1, 0, 20, 5, 1}, {1, 1, 0, 30, 6, 2}};
    config.ConvertStarConfig();
    EXPECT_EQ(config.GetStarConfig(11)->levelMax, 30);
}

} // namespace
} // namespace ostrabay

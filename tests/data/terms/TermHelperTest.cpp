/*
 * Translates keys and composes item names, limits and other texts from them. The fixture replaces
 * the English term files with a few known terms, so a result either shows one of those or falls
 * back to the lower-cased key. Item names depend on the item's kind and id, and the name of one
 * gacha key depends also on a shared query hook.
 */
#include "data/terms/TermHelper.h"

#include "data/ids/GachaType.h"
#include "data/services/ConfigQueries.h"
#include "data/terms/TermKey.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class TermHelperTest : public EngineTest {
protected:
    TermHelperTest() {
        // In place of the shipped terms, which may change.
        Content::Put("terms/en/keys.txt", "ui/free = Free\n"
                                          "shop/limit_format = Left {0} of {1}\n"
                                          "ui/limit_day = Daily\n"
                                          "item/gachakey_eventsummonsroll = Scroll\n"
                                          "item/gachakey_eventsummonsroll2 = Second scroll\n"
                                          "item/heroshard = A {0} shard\n"
                                          "ui/rarity_epic = Epic\n"
                                          "ui/broken = {2} and {\n");
        Content::Put("terms/en/troops.txt", ""); // The commanders' names too, the rarities and the items.
        Content::Put("terms/en/commanders.txt", "");
        Content::Put("terms/en/rarity.txt", "");
        Content::Put("terms/en/items.txt", "");
        Content::Put("terms/en/shop.txt", "");
    }

    // The query hooks are shared by the whole process, so the one set in the last test must not
    // remain for others.
    ~TermHelperTest() override { Shared<ConfigQueries>() = {}; }
};

TEST_F(TermHelperTest, KeysAreLowerCasedAndAMissingTermShowsItsKey) {
    EXPECT_EQ(TermHelper::Translate("UI/Free"), "Free");
    EXPECT_EQ(TermHelper::Translate("UI/Nothing"), "ui/nothing");
    // With a language named, a missing term gives empty text and not its key, so a caller can tell
    // that it is absent.
    EXPECT_EQ(TermHelper::Translate("UI/Nothing", LanguageID::English), "");
    EXPECT_EQ(TermHelper::Claim(false), TermHelper::Claimed());
}

TEST_F(TermHelperTest, ComposedTextsFillTheirTerms) {
    // The remainder is 5 - 7 = -2 and is shown as it is, not raised to 0.
    EXPECT_EQ(TermHelper::Limit(7, 5), "Left -2 of 5");
    // Here too the count shown is what remains, 3 - 1 = 2. Without a reset period the label is
    // empty, but the colon stays.
    EXPECT_EQ(TermHelper::LimitDetail(BundleResetType::None, 1, 3), ": 2/3");
    EXPECT_EQ(TermHelper::LimitDetail(BundleResetType::Day, 1, 3), "Daily: 2/3");
    EXPECT_EQ(TermHelper::LevelShort(12), "Lv.12");
    EXPECT_EQ(TermKey::Roguelike::BoonRaririty(BoonRarity::Jackpot), "roguelike/boon_rarity_jackpot");
    EXPECT_EQ(TermKey::UI::Campaign(2), "ui/map-campaign-2");
}

TEST_F(TermHelperTest, ATermThatDoesNotFitItsArgumentsIsLoggedAndShownUnformatted) {
    // The pattern asks for a third argument when one is given, and its last brace is never closed.
    // The log names the key as the caller wrote it, not in lower case.
    EXPECT_EQ(TermHelper::Translate("UI/Broken", {1}), "{2} and {");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("[TermHelper] Translate fail! UI/Broken")));
}

TEST_F(TermHelperTest, ItemNamesFollowTheKindOfTheItem) {
    // Id 0 stands for a random commander card, while a real id, such as 1000 for SwordA, leads to
    // that commander's own term.
    EXPECT_EQ(TermHelper::GetName(BaseItem(RewardID::Commander, 1, 0)), "item/randomcommandercard");
    EXPECT_EQ(TermHelper::GetName(BaseItem(RewardID::Commander, 1, 1000)), "commander/commander_sworda_name");
    // A missing description gives empty text, whereas the missing name above shows its key.
    EXPECT_EQ(TermHelper::GetDescription(BaseItem(RewardID::Commander, 1, 1000)), "");
    // This name is not among the terms the fixture puts in place; it is found through the item's
    // last argument, \"74103\".
    EXPECT_EQ(TermHelper::GetName(BaseItem(RewardID::Gear, 1, 0, 3, "74103")), "Ember Jerkin");
    EXPECT_EQ(TermHelper::GetDescription(BaseItem(RewardID::Gear, 1, 0, 3, "74103")), "item/gear_desc");
    EXPECT_EQ(TermHelper::GetName(BaseItem(RewardID::Blueprints, 1, 2)), "item/blueprints_helm");
    EXPECT_EQ(TermHelper::GetName(BaseItem(RewardID::DungeonKey, 1, 2)), "item/dungeonkey_2");
    // The shard's id selects a rarity, 1 being Epic, whose own term is filled into the pattern.
    EXPECT_EQ(TermHelper::GetName(BaseItem(RewardID::HeroShard, 1, 1)), "A Epic shard");

    const BaseItem scroll(RewardID::GachaKey, 1, static_cast<int>(GachaType::EventSummonSroll));
    const BaseItem goldKey(RewardID::GachaKey, 1, static_cast<int>(GachaType::GoldKey));
    EXPECT_EQ(TermHelper::GetName(scroll), "Scroll");
    // The hook is asked when the name is built, so the same item changes its name at once. Other
    // gacha keys, such as the gold key, are unaffected.
    Shared<ConfigQueries>().isEventHero2Shown = [] { return true; };
    EXPECT_EQ(TermHelper::GetName(scroll), "Second scroll");
    EXPECT_EQ(TermHelper::GetName(goldKey), "item/gachakey_goldkey");
}

} // namespace
} // namespace ostrabay

/*
 * Draws from the gacha controllers over a config rewritten before each test, so that a result is
 * either certain or limited to a few commanders. Each controller serves one GachaType and has its
 * own saved pity points and prepared entries in GachaProgress, while the hero-draw counter there
 * decides which draws are forced. Tests set that counter just before drawing to reach a given
 * rule. GetGacha returns a draw without granting it, whereas GachaFree, GachaKey and GachaGemx10
 * go through the whole purchase.
 */
#include "shop/gacha/GachaController.h"
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/gacha/GachaConfig.h"
#include "data/gacha/RandomConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Application.h"
#include "shop/ShopGameTest.h"
#include "shop/controller/ShopController.h"
#include "state/progress/Formation.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {
namespace {

using G = GachaType;
using C = CommanderID;

// Hero draws roll one common commander; the forced ones are BowA, MageSA and ShieldSA, which no roll gives. Each
// draw gives 10 gacha exp against levels of 25; pity pays 50 coins every 10 draws. Keys cost 30 gems.
class GachaControllerTest : public ShopGameTest {
protected:
    void SetUp() override {
        ShopGameTest::SetUp();
        GachaConfig& gacha = Gacha();
        // Used by position: the 1st, 10th and 20th hero draws, each only while its hero is
        // missing.
        gacha.forceGachaHero = {C::BowA, C::MageSA, C::ShieldSA};
        gacha.forceGachaGear = {BaseItem(RewardID::Gear, 1, 0, static_cast<int>(RarityID::Epic), "74103")};
        // A single entry with all the weight makes the rarity certain: common from silver, rare
        // from gold.
        gacha.silvers = {{RarityID::Common, 1, 100}};
        gacha.golds = {{RarityID::Rare, 1, 100}};
        gacha.rewardConvertHeroOwned.assign(4, BaseItem(RewardID::Coin, 9));
        gacha.levelGacha = {{0, 25}, {1, 25}, {2, 25}};
        gacha.herosEvent = {{.item = BaseItemConfig(BaseItem(RewardID::Coin, 1)), .rate = 100}};
        for (const G type : EnumValues<G>()) {
            gacha.earnExpGachas[type] = {type, 10};
            gacha.PitySystemGroupConfig(type).pitySystems = {{10, BaseItemConfig(BaseItem(RewardID::Coin, 50))}};
            // This reference is valid only until the next emplace_back, so the price is filled in
            // before the loop goes round.
            GemConversion& price = Catalogue().gemConversion.emplace_back();
            price.itemInput = BaseItem(RewardID::GachaKey, 1, static_cast<int>(type));
            price.itemOutput = BaseItem(RewardID::Gem, 30);
        }
        for (const G type : {G::CommonSummonSroll, G::SummonSroll}) {
            GachaHeroRarityConfig& odds = gacha.GetHeroRarity(type);
            // One set of odds for each of the three gacha levels above, so a level-up during a
            // ten-draw still finds its odds.
            odds.levels.assign(3, {});
            for (GachaHeroRarityLevelConfig& level : odds.levels) {
                // The first weight is for common commanders. In rateHero the first weight gives a
                // hero; a second one, where present, gives the card table.
                level.ratesRarity = {100, 0, 0, 0};
                level.rateHero = {100};
            }
        }
        // Prepared with the packaged tables: rolled again with these.
        Record().gachaUserDatas.clear();
        Rebuild();
    }
    // This overload would hide the base's Gacha(), which returns the config, so the using line
    // below brings it back.
    GachaController& Gacha(G type) { return Shop().GetGachaShop(type); }
    using ShopGameTest::Gacha;
    GachaProgress& Record() { return Progress::data()->gacha; }
    bool Owns(C commander) { return Progress::data()->formation().IsOwnedThisCommander(commander); }
    // Counts entries in the list and ignores their Amount.
    static int Copies(const std::vector<BaseItem>& items, C commander) {
        return static_cast<int>(std::ranges::count_if(items, [&](const BaseItem& item) {
            return item.Type == RewardID::Commander && item.Id == static_cast<int>(commander);
        }));
    }
};

TEST_F(GachaControllerTest, TheFirstFreeSummonGivesTheForcedHeroAndAPityPoint) {
    GachaController& common = Gacha(G::CommonSummonSroll);
    ASSERT_TRUE(common.CanGachaFree(false));
    common.GachaFree();
    EXPECT_TRUE(Owns(C::BowA));
    EXPECT_EQ(Record().countGachaHero, 1);
    EXPECT_EQ(common.UserSaveData().pointPitySystem, 1);
    EXPECT_FALSE(common.CanGachaFree(false)) << "the next one is a day away";
    EXPECT_TRUE(common.CanGachaGem());
    PassDays(1);
    EXPECT_FALSE(common.CanGachaFree(false)) << "a full day after the press, not at midnight";
    Application::SkipTime(1);
    EXPECT_TRUE(common.CanGachaFree(false));
}

TEST_F(GachaControllerTest, ATenDrawThatForcesOneNewHeroTwiceUnlocksItOnceAndConvertsTheOther) {
    // The 1st and 10th draws now force the same hero, and a ten-draw from a counter of 0 passes
    // both. The second must see that the first has already given BowA.
    Gacha().forceGachaHero = {C::BowA, C::BowA, C::ShieldSA};
    // Exactly the ten keys needed, so a count of 0 afterwards shows the full price was taken.
    Give(BaseItem(RewardID::GachaKey, 10, static_cast<int>(G::CommonSummonSroll)));
    GachaController& common = Gacha(G::CommonSummonSroll);
    ASSERT_TRUE(common.GachaKey(10));
    const std::vector<BaseItem>& shown = common.openChestWindowData.rewards;
    EXPECT_EQ(Copies(shown, C::BowA), 1);
    EXPECT_TRUE(Owns(C::BowA));
    EXPECT_EQ(Count(RewardID::GachaKey, static_cast<int>(G::CommonSummonSroll)), 0);
    EXPECT_EQ(Record().countGachaHero, 10);
    // Ten draws earn 100 exp, enough for four levels of 25, but the table ends at level 2.
    EXPECT_EQ(Record().level, 2) << "one level a draw at most, and none past the last";
    // Ten draws make ten pity points, which reach one milestone.
    EXPECT_EQ(common.GetRewardLastPitySystem(100).size(), 1u);
}

TEST_F(GachaControllerTest, TheCountedDrawsForceTheirHeroOnlyWhileItIsMissing) {
    struct Case {
        // Draws already made, so 9 tests the 10th draw and 26 the 27th.
        int count;
        C owned; // Given before the draw; SwordA is owned from the start.
        int ownedAtLeast;
        C expected; // SwordA for "any common roll".
    };
    // Order matters, since given commanders stay owned from case to case: MageSA and ShieldSA must
    // each be missing in the first case that forces them. With six commanders the 27th draw is an
    // ordinary roll, as is the 6th.
    const std::vector<Case> cases = {
        {9, C::SwordA, 0, C::MageSA},    {9, C::MageSA, 0, C::SwordA},  {19, C::SwordA, 0, C::ShieldSA},
        {19, C::ShieldSA, 0, C::SwordA}, {26, C::SwordA, 6, C::SwordA}, {5, C::SwordA, 0, C::SwordA},
    };
    GachaController& summon = Gacha(G::CommonSummonSroll);
    for (const Case& test : cases) {
        Give(BaseItem(RewardID::Commander, 1, static_cast<int>(test.owned)));
        // Tops the roster up to the wanted size with common commanders, and gives none where the
        // case asks for 0.
        for (const C commander : Constant::CommanderCommon)
            if (static_cast<int>(Progress::data()->formation().teams().size()) < test.ownedAtLeast)
                Give(BaseItem(RewardID::Commander, 1, static_cast<int>(commander)));
        Record().countGachaHero = test.count;
        const std::vector<BaseItem> result = summon.GetGacha();
        ASSERT_EQ(result.size(), 1u) << test.count;
        const auto drawn = static_cast<C>(result[0].Id);
        if (test.expected == C::SwordA)
            EXPECT_NE(std::ranges::find(Constant::CommanderCommon, drawn), Constant::CommanderCommon.end())
                << test.count << " gives a roll";
        else
            EXPECT_EQ(drawn, test.expected) << test.count;
    }
}

TEST_F(GachaControllerTest, TheTwentySeventhDrawOfAPlayerWithFewHeroesGivesOneTheyLack) {
    // Every roll now gives MageSA, which the player owns.
    for (GachaHeroRarityLevelConfig& level : Gacha().GetHeroRarity(G::SummonSroll).levels)
        level.ratesRarity = {0, 0, 0, 100};
    Give(BaseItem(RewardID::Commander, 1, static_cast<int>(C::MageSA)));
    // The rule applies only below six commanders; with more, the draw below would be a plain roll
    // and prove nothing.
    ASSERT_LT(Progress::data()->formation().teams().size(), 6u);
    Record().countGachaHero = 26;
    const std::vector<BaseItem> result = Gacha(G::SummonSroll).GetGacha();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_FALSE(Owns(static_cast<C>(result[0].Id)));
    // GetGacha moved the counter on by itself, so this is the next draw, and it returns MageSA
    // although she is owned.
    EXPECT_EQ(Gacha(G::SummonSroll).GetGacha().at(0).Id, static_cast<int>(C::MageSA)) << "the 28th rolls";
}

TEST_F(GachaControllerTest, ASummonsCardsGoToACommanderOfThatRarityThePlayerOwns) {
    // Every draw takes the card table: three cards of a common commander.
    RandomConfig& cards = Progress::config()->RandomRewards().GetRandom(9100);
    RandomRewardItem card;
    card.rewardType = RewardID::RandomCommanderCard;
    card.rewardId = static_cast<int>(HeroRarityID::Common);
    // Equal minimum and maximum fix the amount at three.
    card.quantity = 3;
    card.quantityMax = 3;
    card.rate = 100;
    cards.rewards = {card};
    for (GachaHeroRarityLevelConfig& level : Gacha().GetHeroRarity(G::CommonSummonSroll).levels)
        level.rateHero = {0, 100};
    // The draw goes through two steps: this entry points to random table 9100, and the table's
    // RandomCommanderCard is then turned into the card of a particular commander.
    Gacha().heroGachaNew[G::CommonSummonSroll].GetLevel(0).configs = {
        {.item = BaseItemConfig(BaseItem(RewardID::Random, 1, 9100))}};
    // Makes this the 6th draw, clear of the forced ones and of the 27th.
    Record().countGachaHero = 5;
    const std::vector<BaseItem> result = Gacha(G::CommonSummonSroll).GetGacha();
    ASSERT_EQ(result.size(), 1u) << "a draw of the card table always pays its cards";
    EXPECT_EQ(result[0].Type, RewardID::CommanderCard);
    EXPECT_EQ(result[0].Amount, 3);
    const auto commander = static_cast<C>(result[0].Id);
    EXPECT_TRUE(Owns(commander)) << EnumName(commander);
    EXPECT_EQ(CommanderExts::ToRarityID(commander), HeroRarityID::Common);
}

TEST_F(GachaControllerTest, TheFirstGearDrawOfEitherChestIsTheForcedGearAndEachDrawUsesItsPreparedEntry) {
    GachaController& silver = Gacha(G::SilverKey);
    GachaController& gold = Gacha(G::GoldKey);
    EXPECT_EQ(silver.UserSaveData().gachaItems.size(), 20u);
    // Gold takes the forced gear as the first gear draw of all, which leaves silver's first draw
    // an ordinary one.
    const std::vector<BaseItem> first = gold.GetGacha();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].IdString, "74103");
    // Copied before the draw, because GetGacha uses up the front entry.
    const BaseItem prepared = silver.UserSaveData().gachaItems.front().items.at(0);
    const std::vector<BaseItem> second = silver.GetGacha();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].IdString, prepared.IdString) << "the counter is shared: silver rolls";
    EXPECT_EQ(second[0].Value, static_cast<int>(RarityID::Common));
    // The used entry has been replaced, so the list is back at twenty.
    EXPECT_EQ(silver.UserSaveData().gachaItems.size(), 20u);
    EXPECT_NE(silver.UserSaveData().gachaItems.front().items.at(0).IdString, std::nullopt);
}

TEST_F(GachaControllerTest, PityPaysEveryReachedMilestoneInOneGrantAndKeepsTheRest) {
    GachaController& common = Gacha(G::CommonSummonSroll);
    // Worth two milestones of 10 points: 2 × 50 = 100 coins, level 2, and 5 points left over. The
    // config lists a single milestone, so it is paid again at each further 10 points.
    common.UserSaveData().pointPitySystem = 25;
    const int coins = Count(RewardID::Coin);
    int refreshed = 0;
    common.ClaimPitySystem([&] { ++refreshed; }, 100);
    EXPECT_EQ(Count(RewardID::Coin), coins + 100);
    EXPECT_EQ(common.UserSaveData().levelPitySystem, 2);
    EXPECT_EQ(common.UserSaveData().pointPitySystem, 5);
    EXPECT_EQ(refreshed, 1);
    // The 5 points left are short of 10, so not even the refresh callback runs.
    common.ClaimPitySystem([&] { ++refreshed; }, 100);
    EXPECT_EQ(refreshed, 1) << "nothing reached, nothing happens";
}

TEST_F(GachaControllerTest, GemDrawsPayTheirPriceAndTheEventScrollKeepsItsDailyLimit) {
    Give(BaseItem(RewardID::Gem, 1000));
    // Read after the gift, so gems the player already had do not disturb the difference.
    const int gems = Count(RewardID::Gem);
    Gacha(G::SilverKey).GachaGemx10();
    // No silver keys were given, so all ten are bought at 30 gems each.
    EXPECT_EQ(Count(RewardID::Gem), gems - 300);

    Gacha().limitGachaEventSummonScroll = 10;
    // Nine of ten used: one more draw lands exactly on the limit and is allowed, while ten more
    // would make 19.
    Record().countGachaEventSummonScroll = 9;
    GachaController& event = Gacha(G::EventSummonSroll);
    EXPECT_FALSE(event.IsLimitGachaGem(1));
    EXPECT_TRUE(event.IsLimitGachaGem(10));
    // At least 700 gems are left against a price of 300, so the daily limit is what refuses this.
    EXPECT_FALSE(event.CanGachaGemx10());
}

} // namespace
} // namespace ostrabay

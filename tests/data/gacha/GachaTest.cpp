/*
 * Checks the random draws: weighted choice, rolled amounts, hero cards, summon tables and the
 * conversion of duplicate heroes. Most draws are made predictable by their data and not by a seed:
 * a single entry, one non-zero weight or equal bounds leave one result. Where the outcome stays
 * random, the test repeats the draw and checks a range or an excluded value. Owned commanders
 * reach the draws through the shared ConfigQueries, which the fixture resets after each test.
 */
#include "data/gacha/GachaConfig.h"
#include "data/gacha/RandomRate.h"
#include "data/services/ConfigQueries.h"
#include "engine/core/Shared.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

// Builds one table row. Equal `least` and `most` fix the amount, and the default rate gives rows
// the same weight.
RandomRewardItem Entry(RewardID type, int id, int least, int most, float rate = 1) {
    RandomRewardItem entry;
    entry.rewardType = type;
    entry.rewardId = id;
    entry.quantity = least;
    entry.quantityMax = most;
    entry.rate = rate;
    return entry;
}

class GachaTest : public EngineTest {
protected:
    // The queries outlive the fixture, so a callback set by one test would otherwise still answer
    // in the next.
    ~GachaTest() override { Shared<ConfigQueries>() = {}; }

    // The player's collection, as the game would report it.
    static void Own(std::vector<CommanderID> owned) {
        // Captures the list by value, because the callback is called after this function and its
        // argument are gone.
        Shared<ConfigQueries>().commandersOwned = [owned] { return owned; };
    }

    static RandomConfig EpicCards() {
        RandomConfig table;
        table.rewards = {Entry(RewardID::RandomCommanderCard, static_cast<int>(HeroRarityID::Epic), 2, 2),
                         Entry(RewardID::RandomCommanderCard, static_cast<int>(HeroRarityID::Epic), 3, 3)};
        return table;
    }
};

TEST_F(GachaTest, WeightedChoicesSkipZeroWeightsAndTakeEachEntryOnce) {
    const std::vector<float> weights{0, 0, 5};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(GameUtils::RandomRate(weights), 2);
    }
    // Three picks from three entries take each index once: 2 comes first as the only one with
    // weight, then the zero weights follow in list order, 0 and 1.
    EXPECT_THAT(GameUtils::RandomRate(weights, 3), testing::ElementsAre(2, 0, 1));
    // An empty list gives -1, so a caller has to check the result before using it as an index.
    EXPECT_EQ(GameUtils::RandomRate(std::vector<float>{}), -1);
}

TEST_F(GachaTest, AmountsAboveTheDivisorAreRoundedDownToItsMultiple) {
    // Rounding may go below the requested minimum: 3 with a divisor of 2 becomes 2. With a divisor
    // of 3 it is already a multiple and stays.
    EXPECT_EQ(RollAmount(3, 3, 2), 2);
    EXPECT_EQ(RollAmount(3, 3, 3), 3);
    for (int draw = 0; draw < 50; ++draw) {
        // Both bounds are multiples of 5, so here rounding down can't leave the range.
        const int amount = RollAmount(10, 30, 5);
        EXPECT_EQ(amount % 5, 0);
        EXPECT_THAT(amount, testing::AllOf(testing::Ge(10), testing::Le(30)));
    }
}

TEST_F(GachaTest, RandomHeroCardsGoToAnOwnedHeroOfThatRarityOrBelow) {
    using enum CommanderID;
    // Each pair holds the owned heroes and the cards expected from two draws. With SwordC and
    // SwordA owned both cards go to SwordC; SwordA gets them when it is alone. SwordB fits neither
    // case, so the result is empty instead of a card for a hero the player lacks.
    for (const auto& [owned, expected] : {std::pair{std::vector{SwordC, SwordA}, std::vector{SwordC, SwordC}},
                                          {std::vector{SwordA}, std::vector{SwordA, SwordA}},
                                          {std::vector{SwordB}, std::vector<CommanderID>{}}}) {
        Own(owned);
        std::vector<CommanderID> cards;
        for (const BaseItem& item : EpicCards().GetRandomHeroReward(2, GachaType::SummonSroll)) {
            EXPECT_EQ(item.Type, RewardID::CommanderCard);
            cards.push_back(static_cast<CommanderID>(item.Id));
        }
        EXPECT_EQ(cards, expected);
    }
}

TEST_F(GachaTest, AnEventHeroIsACandidateOnlyForTheEventSummon) {
    RandomConfig table;
    table.rewards = {Entry(RewardID::RandomCommanderCard, static_cast<int>(HeroRarityID::Mythic), 1, 1)};
    Own({CommanderID::SwordSA});
    // Table and owned hero are the same in both calls, so the gacha type alone decides.
    EXPECT_TRUE(table.GetRandomHeroReward(1, GachaType::SummonSroll).empty());
    EXPECT_EQ(table.GetRandomHeroReward(1, GachaType::EventSummonSroll).size(), 1u);
}

TEST_F(GachaTest, AnEmptyTableIsLoggedAndGivesNothing) {
    EXPECT_EQ(RandomConfig().RandomReward(), std::nullopt);
    GachaConfig gacha;
    EXPECT_EQ(gacha.GetRandomSilver(), nullptr);
    EXPECT_TRUE(gacha.GetRandomHero(GachaType::SummonSroll, 0).empty());
    EXPECT_EQ(gacha.PitySystemGroupConfig(GachaType::GoldKey).GetConfig(0), nullptr);
    // The four lookups above have to log four errors in all, and taking them keeps the test from
    // failing.
    EXPECT_EQ(log.TakeErrors().size(), 4u);
}

TEST_F(GachaTest, TheEventSummonStopsAtItsFirstPlainEntry) {
    RandomConfigAsset random;
    // Filled through the reference that GetRandom returns. The gacha rows below point to this
    // table with rewardId 7.
    random.GetRandom(7).rewards = {Entry(RewardID::Coin, 0, 5, 5)};
    GachaConfig gacha;
    // Only a pointer is kept, so `random` has to live as long as the draws from `gacha`.
    gacha.random = &random;
    HeroGachaConfig first;
    first.item.rewardType = RewardID::Random;
    first.item.rewardId = 7;
    first.rate = 1; // The zero weights after it keep the rest in list order.
    HeroGachaConfig plain;
    plain.item.rewardType = RewardID::Gem;
    plain.quantityMin = plain.quantityMax = 40;
    HeroGachaConfig last = first;
    last.rate = 0;
    // The first row is resolved through table 7 into 5 coins, and the plain gem row is given as it
    // is and ends the draw. Had `last` been reached, there would be a third item.
    gacha.herosEvent = {first, plain, last};

    const std::vector<BaseItem> items = gacha.GetRandomHerosEvent(false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Type, RewardID::Coin);
    EXPECT_EQ(items[1].Type, RewardID::Gem);
    EXPECT_EQ(items[1].Amount, 40);
}

TEST_F(GachaTest, AHeroDrawSlotPastTheGroupsUsesTheLastGroup) {
    RandomConfigAsset random;
    random.GetRandom(3).rewards = {Entry(RewardID::Coin, 0, 9, 9)};
    GachaConfig gacha;
    gacha.random = &random;
    GachaHeroRarityLevelConfig& odds = gacha.GetHeroRarity(GachaType::SummonSroll).levels.emplace_back();
    // All the weight lies on index 2 while only one group is set below. The draw has to fall back
    // to that group, whose table 3 gives 9 coins.
    odds.rateHero = {0, 0, 1};
    HeroGachaConfig group;
    group.item.rewardId = 3;
    gacha.GetHeroGachaNew(GachaType::SummonSroll).GetLevel(0).configs = {group};

    const std::vector<BaseItem> items = gacha.GetRandomHero(GachaType::SummonSroll, 0);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Amount, 9);
}

TEST_F(GachaTest, TheNewbieHeroWaitsForTheEndOfItsEvent) {
    const GachaConfig gacha;
    // Repeated because a single random draw could miss MageA by chance.
    for (int draw = 0; draw < 30; ++draw) {
        EXPECT_NE(gacha.GetRandomCommanderId(GachaType::SummonSroll, HeroRarityID::Legendary), CommanderID::MageA);
        EXPECT_EQ(gacha.GetRandomCommanderId(GachaType::SummonSroll, HeroRarityID::Mythic), CommanderID::MageSA);
    }
    // A rarity without a candidate gives id 0, which callers have to tell apart from a real
    // commander.
    EXPECT_EQ(gacha.GetRandomCommanderId(GachaType::SummonSroll, HeroRarityID::Ascended), CommanderID{0});
}

TEST_F(GachaTest, ADuplicateHeroTurnsIntoItsRaritysItem) {
    GachaConfig gacha;
    // SwordA is converted by the first row, into 10, and SwordC by the second, into 20. SwordB
    // finds no row, which gives no item and logs the one error.
    gacha.rewardConvertHeroOwned = {BaseItem(RewardID::HeroClassShard, 10), BaseItem(RewardID::HeroShard, 20, 1)};
    const std::optional<BaseItem> common = gacha.ConvertHeroOwned(CommanderID::SwordA);
    ASSERT_TRUE(common);
    // The row names no class; the id is filled in from the hero's own.
    EXPECT_EQ(common->Id, static_cast<int>(DefenderClassID::Sword));
    EXPECT_EQ(common->Amount, 10);
    EXPECT_EQ(gacha.ConvertHeroOwned(CommanderID::SwordC)->Amount, 20);
    EXPECT_EQ(gacha.ConvertHeroOwned(CommanderID::SwordB), std::nullopt);
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    gacha.levelGacha.resize(5);
    // Indexes past the end are held to the last entry: 99 in a list of five reads index 4, and 7
    // in the list of three below reads index 2.
    gacha.levelGacha[4].point = 500;
    EXPECT_EQ(gacha.GetLevelGacha(99)->point, 500);
    gacha.PitySystemGroupConfig(GachaType::GoldKey).pitySystems.resize(3);
    EXPECT_EQ(gacha.PitySystemGroupConfig(GachaType::GoldKey).GetConfig(7),
              &gacha.PitySystemGroupConfig(GachaType::GoldKey).pitySystems[2]);
}

} // namespace
} // namespace ostrabay

/*
 * Checks which boons are offered: how rarities are drawn, who may come as a new hero or rank up,
 * and what is never offered again. The fixture builds a config from small CSV texts and a field of
 * floor, pool and teams; the tests alter these, draw many times and assert rules that must hold
 * for every draw. The generator keeps state between calls: entering a battle starts it afresh, the
 * first offer has a rule of its own, and applied boons are remembered. The order of OnEnterBattle,
 * the first offer and OnApplyBoons therefore matters.
 */
#include "roguelike/boons/BoonGenerator.h"

#include "data/commanders/CommanderExts.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <set>

namespace ostrabay::Roguelike {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Team = BoonField::Team;

// Each test gets its own config, field and generator, so changes to rates or teams don't carry
// over. Load has to run before the config's tables are used.
class BoonGeneratorTest : public EngineTest {
protected:
    // Floors 1 and 2 only; the rank table covers ranks 1 to 7.
    void Load(const std::string& heroRarity = "Floor,Common,Epic,Legendary,Mythic,Ascended\n1,50,30,20,0,0\n"
                                              "2,40,30,20,10,0\n",
              const std::string& boonRarity = "Floor,Normal,Great,Jackpot\n1,70,20,10\n2,10,30,60\n") {
        // The key and the asset name differ: the text stored as "tables/test/hero_rarity.csv" is
        // named "test/hero_rarity" below.
        Content::Put("tables/test/hero_rarity.csv", heroRarity);
        Content::Put("tables/test/boon_rarity.csv", boonRarity);
        Content::Put("tables/test/rank_rate.csv", "Rank,Common,Epic,Legendary,Mythic,Ascended\n"
                                                  "1,10,10,10,10,10\n2,8,8,8,8,8\n3,6,6,6,6,6\n4,5,5,5,5,5\n"
                                                  "5,4,4,4,4,4\n6,3,3,3,3,3\n7,2,2,2,2,2\n");
        config._newHeroFloorToRarityTextAsset = TextAsset("test/hero_rarity");
        config._newHeroFloorToBoonRarityTextAsset = TextAsset("test/boon_rarity");
        config._heroInBattleToBoonRateTextAsset = TextAsset("test/rank_rate");
        // The rate falls evenly with the teams on the field: 1 with none, 0.4 with three, 0 with
        // five.
        for (int teams = 0; teams <= 5; ++teams)
            config._commanderCountToGenerateNewHeroRate[teams] = 1.f - static_cast<float>(teams) / 5.f;
        // Comes last, once each table is stored and named. Tests may still change plain rates
        // afterwards.
        config.RuntimeInit();
    }

    // The class is derived from the commander, so the two can't contradict each other.
    static Team TeamOf(CommanderID commander, int rank) {
        return {commander, CommanderExts::ToClassID(commander), rank};
    }

    BoonConfig config;
    // Two commanders for each of five classes, and nobody fighting yet.
    BoonField field{.floor = 1,
                    .pool = {CommanderID::SwordA, CommanderID::ShieldC, CommanderID::SpearD, CommanderID::BowA,
                             CommanderID::MageB, CommanderID::SwordB, CommanderID::ShieldA, CommanderID::SpearC,
                             CommanderID::BowD, CommanderID::MageC},
                    .teams = {}};
    BoonGenerator generator;
};

// The two kinds of table treat a missing row differently: a floor past the end takes the last row,
// while a rank past the end gives 0 and an error.
TEST_F(BoonGeneratorTest, FloorTablesFallBackToTheirLastRowAndSayWhatIsMissing) {
    LogCapture log;
    Load();
    const auto& heroes = config.NewHeroFloorToRarityCSV();
    EXPECT_THAT(heroes.GetRarityRates(1), ElementsAre(50, 30, 20, 0, 0));
    EXPECT_THAT(heroes.GetRarityRates(2), ElementsAre(40, 30, 20, 10, 0));
    EXPECT_THAT(heroes.GetRarityRates(57), ElementsAre(40, 30, 20, 10, 0)) << "floors climb past any table";
    EXPECT_THAT(config.NewHeroFloorToBoonRarityCSV().GetRarityRates(9), ElementsAre(10, 30, 60));
    EXPECT_EQ(config.HeroInBattleToBoonRateCSV().GetRate(HeroRarityID::Epic, 3), 6);
    EXPECT_EQ(config.HeroInBattleToBoonRateCSV().GetRate(HeroRarityID::Epic, 8), 0);
    EXPECT_EQ(config.CommanderRankStatBonus(4), 0);
    // The list is complete, so it also proves that the fallbacks for floors 57 and 9 logged
    // nothing. The first message comes from rank 8, though it says floor.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Not found floor 8", "CommanderRankStatBonus fail! rank 4"));

    // With no row at all there is nothing to fall back on: the rates are empty, the rarity is
    // Normal, and each call logs one error.
    NewHeroFloorToBoonRarityCSV empty;
    EXPECT_TRUE(empty.GetRarityRates(1).empty());
    EXPECT_EQ(empty.GenerateRandomRarity(1), BoonRarity::Normal);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Not found floor 1", "Not found floor 1"));

    // Past the table the offers go on rather than stopping the battle.
    field.floor = 40;
    generator.OnEnterBattle();
    EXPECT_EQ(generator.GenerateMixBoons(config, field, 3).size(), 3u);
}

TEST_F(BoonGeneratorTest, ZeroWeightsDrawOnlyValidCandidatesAndEvenly) {
    struct Case {
        std::vector<float> weights;
        std::vector<bool> valid;
        std::set<int> expected;
    };
    // Validity is applied before the weights. In the third case index 0 has weight 3 but is
    // barred, and index 2 is valid but weighs 0, which leaves only 1. In the first case the valid
    // weights sum to 0, so 1 and 3 share the draw. With nothing valid the answer is -1.
    const Case cases[] = {
        {{0, 0, 0, 0}, {false, true, false, true}, {1, 3}},
        {{0, 5, 5}, {true, true, true}, {1, 2}},
        {{3, 5, 0}, {false, true, true}, {1}},
        {{0, 0}, {false, false}, {-1}},
    };
    for (const Case& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 600; ++i)
            ++seen[DrawAmongValid(c.weights, c.valid)];
        std::set<int> drawn;
        for (const auto& [index, count] : seen) {
            drawn.insert(index);
            // Two even candidates should each come up about 300 times in 600 draws, so 200 leaves
            // ample room for chance.
            if (c.expected.size() == 2)
                EXPECT_GT(count, 200) << "index " << index;
        }
        EXPECT_EQ(drawn, c.expected);
    }
}

// SwordA is in both pools. Its rarity weighs 0 in this table, so it must not appear while an Epic
// is there to draw, yet it must appear once no weighted rarity is left.
TEST_F(BoonGeneratorTest, NewHeroesComeFromRaritiesThePoolStillHolds) {
    Load("Floor,Common,Epic,Legendary,Mythic,Ascended\n1,0,50,50,0,0\n");
    field.pool = {CommanderID::SwordA, CommanderID::ShieldC, CommanderID::MageB};
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(CommanderExts::ToRarityID(BoonGenerator::GenerateNewHeroBoon(config, field)->CommanderID()),
                  HeroRarityID::Epic);

    // Every weighted rarity is missing from the pool: the pool's own rarities share the draw, never an absent one.
    field.pool = {CommanderID::SwordA, CommanderID::SwordSA};
    std::set<CommanderID> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(BoonGenerator::GenerateNewHeroBoon(config, field)->CommanderID());
    EXPECT_EQ(drawn, (std::set{CommanderID::SwordA, CommanderID::SwordSA}));

    // With no candidate left the result is empty, not a commander who is already fighting.
    field.teams = {TeamOf(CommanderID::SwordA, 1), TeamOf(CommanderID::SwordSA, 1)};
    EXPECT_FALSE(BoonGenerator::GenerateNewHeroBoon(config, field)) << "everyone in the pool is fighting";
}

TEST_F(BoonGeneratorTest, TheFirstOfferBringsDistinctNewHeroes) {
    Load();
    generator.OnEnterBattle();
    for (int round = 0; round < 30; ++round) {
        // Entering again each round makes every offer a first one. It also resets the count, which
        // is why GenerateTime is 1 after thirty rounds.
        generator.OnEnterBattle();
        const std::vector<Boon> offer = generator.GenerateMixBoons(config, field, 3);
        ASSERT_EQ(offer.size(), 3u);
        std::set<CommanderID> commanders;
        for (const Boon& boon : offer) {
            EXPECT_EQ(boon.Type(), BoonType::Commander);
            commanders.insert(boon.CommanderID());
        }
        EXPECT_EQ(commanders.size(), 3u);
    }
    EXPECT_EQ(generator.GenerateTime(), 1);
}

TEST_F(BoonGeneratorTest, OffersRespectTheFreeSlotsAndTheRankCap) {
    Load();
    // Raises the share of commander boons, the ones whose limits are tested here.
    config._commanderBoonRate = 1;
    // Load sets these rates to 0.2 and 0. Raised to 0.9, they push for new heroes even on a full
    // field, so only the count of free slots can hold them back.
    config._commanderCountToGenerateNewHeroRate[4] = 0.9f;
    config._commanderCountToGenerateNewHeroRate[5] = 0.9f;
    struct Case {
        std::vector<Team> teams;
        int maxNewHeroes;
        bool rankUps;
    };
    // Five slots in all: four teams leave room for one new hero, five for none, two for three.
    // Rank 8 is the top, so the last case allows no rank-up.
    const Case cases[] = {
        {{TeamOf(CommanderID::SwordA, 2), TeamOf(CommanderID::ShieldC, 1), TeamOf(CommanderID::SpearD, 3),
          TeamOf(CommanderID::BowA, 1)},
         1,
         true},
        {{TeamOf(CommanderID::SwordA, 2), TeamOf(CommanderID::ShieldC, 1), TeamOf(CommanderID::SpearD, 3),
          TeamOf(CommanderID::BowA, 1), TeamOf(CommanderID::MageB, 7)},
         0,
         true},
        {{TeamOf(CommanderID::SwordA, 8), TeamOf(CommanderID::ShieldC, 8)}, 3, false},
    };
    for (const Case& c : cases) {
        field.teams = c.teams;
        generator.OnEnterBattle();
        // Drawn and dropped, because the rounds below are about the later offers.
        generator.GenerateMixBoons(config, field, 3); // The first offer.
        for (int round = 0; round < 40; ++round) {
            const std::vector<Boon> offer = generator.GenerateMixBoons(config, field, 3);
            ASSERT_EQ(offer.size(), 3u);
            int newHeroes = 0;
            std::set<CommanderID> commanders;
            for (const Boon& boon : offer) {
                if (boon.Type() != BoonType::Commander)
                    continue;
                // The insert fails for a commander already in this offer, whether as a new hero or
                // a rank-up.
                EXPECT_TRUE(commanders.insert(boon.CommanderID()).second) << "one boon per commander";
                if (!field.IsFighting(boon.CommanderID()))
                    ++newHeroes;
                else
                    EXPECT_TRUE(c.rankUps) << "a rank-up for a commander at the top";
            }
            EXPECT_LE(newHeroes, c.maxNewHeroes);
        }
    }
}

TEST_F(BoonGeneratorTest, PassiveBoonsFollowTheirRarityAndAreNotOfferedTwice) {
    Load();
    field.teams = {TeamOf(CommanderID::BowA, 1)};
    generator.OnEnterBattle();
    generator.GenerateMixBoons(config, field, 3);
    const Boon taken(BoonRarity::Normal, DefenderClassID::Bow, BoonPassiveSkillID::Add_Atk);
    // Must come before the rounds, since the generator leaves out only what it has been told was
    // taken.
    generator.OnApplyBoons({taken});
    int inBattle = 0;
    int passives = 0;
    for (int round = 0; round < 200; ++round) {
        for (const Boon& boon : generator.GenerateSkillBoons(config, field, 3, BoonPassiveSkilRarity::Common)) {
            EXPECT_NE(boon, taken);
            EXPECT_EQ(BoonPassiveSkillIDHelper::RarityOf(boon.PassiveSkillID()), BoonPassiveSkilRarity::Common);
            ++passives;
            inBattle += boon.PassiveSkillClass() == DefenderClassID::Bow;
        }
        // A reroll repeats the kind of the last offer, so passives must come back here.
        for (const Boon& boon : generator.ReGenerateBoonSameAsLastTime(config, field))
            EXPECT_EQ(boon.Type(), BoonType::PassiveSkill);
        // A fresh generator asked for no particular rarity: the skill's rarity must then follow
        // the boon's, Common for Normal and Epic for anything higher.
        for (const Boon& boon : BoonGenerator().GenerateBoons(config, field, 3, BoonType::PassiveSkill, std::nullopt))
            EXPECT_EQ(BoonPassiveSkillIDHelper::RarityOf(boon.PassiveSkillID()), boon.Rarity() == BoonRarity::Normal
                                                                                     ? BoonPassiveSkilRarity::Common
                                                                                     : BoonPassiveSkilRarity::Epic);
    }
    EXPECT_NEAR(static_cast<double>(inBattle) / passives, 0.8, 0.06) << "four in five for the class on the field";
    // The first offer and 200 rounds make 201.
    EXPECT_EQ(generator.GenerateTime(), 201) << "rerolls are not counted";

    // With no team yet, the class still comes from the five.
    LogCapture log;
    field.teams.clear();
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(
            static_cast<int>(BoonGenerator::GeneratePassiveSkillBoon(config, field, std::nullopt).PassiveSkillClass()),
            0);
}

TEST_F(BoonGeneratorTest, AnOfferThatCannotBeFilledStopsShortInsteadOfSpinning) {
    LogCapture log;
    // The rarity table gives weight to Great alone. Were a second rarity drawn too, the same
    // skills could fill more than thirty places.
    field.teams = {TeamOf(CommanderID::BowA, 1)};
    // Five classes and six epic skills: thirty distinct boons of one rarity at most.
    Load("Floor,Common,Epic,Legendary,Mythic,Ascended\n1,1,1,1,1,1\n", "Floor,Normal,Great,Jackpot\n1,0,1,0\n");
    // Gives the four classes that are not on the field a larger share, so that the whole set turns
    // up before the generator gives up.
    config._passiveSkillBoonRateClassInBattle = 0.5f;
    const std::vector<Boon> offer =
        generator.GenerateBoons(config, field, 40, BoonType::PassiveSkill, BoonPassiveSkilRarity::Epic);
    // Forty are asked for and thirty exist, so the offer must hold each one and log a single
    // error.
    EXPECT_EQ(offer.size(), 30u);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("GenerateBoons gave up")));
}

} // namespace
} // namespace ostrabay::Roguelike

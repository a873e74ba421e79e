/*
 * Checks the numbers behind boons, exchanges and wave chests without a battle. The fixture fills a
 * config from short CSV texts, and each test hands its calculator that config's tables together
 * with lambdas over local variables, which play the battle's part. Changing such a variable, for
 * example the wave, changes what the calculator sees at its next call.
 */
#include "roguelike/chests/RoguelikeChestGenerator.h"
#include "roguelike/config/RoguelikeConfig.h"
#include "roguelike/effects/BoonEffectCalculator.h"
#include "roguelike/effects/ExchangeEffectCalculator.h"

#include "engine/core/Content.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace ostrabay::Roguelike {
namespace {

using testing::ElementsAre;
using ID = BoonPassiveSkillID;

// A config with only the two stat tables filled; the others are headers alone.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        // Stores a text and returns the asset that names it, so each table is set up in one
        // expression.
        const auto put = [](const std::string& key, const std::string& text) {
            Content::Put("tables/test/" + key + ".csv", text);
            return TextAsset("test/" + key);
        };
        // The step cap is Stat1 divided by Stat0: 0.35 / 0.1 for row 8, 0.25 / 0.1 for row 18, and
        // a step of 0 for row 19.
        config._skillStatTextAsset = put("skills", "SkillID,Stat0,Stat1\n8,0.1,0.35\n18,0.1,0.25\n19,0,0.5\n");
        // Stat0 is the amount: 0.5 comes back below as the bosses' health bonus, and 0.3 as the
        // attack speed and as the share the house loses.
        config._exchangeStatTextAsset = put("exchanges", "SkillID,Stat0,Stat1\n0,0.3,0\n1,0.5,0\n2,0.2,0\n3,0.3,0\n");
        config._floorClassStatBonusTextAsset =
            put("floor_class", "Floor,DmgIncreaseHigh,DmgIncreaseLow,DmgDecreaseHigh,DmgDecreaseLow\n1,1,1,1,1\n");
        BoonConfig& boons = config._boonConfig;
        boons._newHeroFloorToRarityTextAsset =
            put("hero", "Floor,Common,Epic,Legendary,Mythic,Ascended\n1,1,1,1,1,1\n");
        boons._newHeroFloorToBoonRarityTextAsset = put("rarity", "Floor,Normal,Great,Jackpot\n1,1,1,1\n");
        boons._heroInBattleToBoonRateTextAsset =
            put("rank", "Rank,Common,Epic,Legendary,Mythic,Ascended\n1,1,1,1,1,1\n");
        RoguelikeWaveConfig& waves = config._waveConfig;
        waves._attackerDifficultyTA = put("difficulty", "AttackerID,Difficulty\n");
        waves._floorWaveQuantityTA = put("floors", "Floor,WaveQuantity\n1,8\n");
        waves._subwaveTypeTA = put("types", "ThWave,ThSubWave,SubWaveType\n");
        waves._subwaveTA = put("subwaves", "SubwaveDifficulty,EasyMin,EasyMax,NormalMin,NormalMax,HardMin,HardMax,"
                                           "SuperHardMin,SuperHardMax,EliteMin,EliteMax,BossMin,BossMax,DelayTime\n");
        // Set up before RuntimeInit, so that complaints about the sparse tables land in this
        // capture and are dropped with it.
        LogCapture quiet;
        config.RuntimeInit();
        quiet.TakeErrors();
    }

    RoguelikeConfig config;
};

TEST_F(EffectsTest, SteppedBoonsStopAtTheirStatsRatioRoundedInFloatAndHalfToEven) {
    BoonEffectCalculator effects;
    // No callbacks are given, as the caps come from the table alone.
    effects.OnEnterBattle(config.SkillStatCSV(), {});
    // In double, 0.35 / 0.1 falls just below 3.5 and would round to 3. In float it is exactly 3.5,
    // which goes to the even 4.
    EXPECT_EQ(effects.StepCap(ID::Add_HP_Each_Wave), 4) << "0.35 / 0.1 is 3.5 in float";
    EXPECT_EQ(effects.StepCap(ID::Add_Atk_Speed_Each_Wave), 2) << "2.5 rounds to the even 2";
    EXPECT_EQ(effects.StepCap(ID::Add_Move_Speed_Each_Wave), 0) << "a step of 0 gives none";
}

TEST_F(EffectsTest, AnExchangeHoldsForThreeWavesAndOnlyTheHouseExchangeChargesTheHouse) {
    int wave = 6;
    std::vector<float> hits;
    ExchangeEffectCalculator exchanges;
    exchanges.OnEnterBattle(config.ExchangeStatCSV(), {.waveIndex = [&] { return wave; },
                                                       .hitHouse = [&](float share) { hits.push_back(share); }});
    exchanges.ApplyExchange(ExchangeID::Add_Atk_Speed_Next_3_Wave);
    exchanges.ApplyExchange(ExchangeID::Add_HP_Next_3_Wave);
    EXPECT_TRUE(hits.empty()) << "no other exchange costs the house";
    // Reuses the variable that the waveIndex callback reads, so each pass moves the battle on.
    // Taken in wave 6, the exchange holds in 6, 7 and 8 and is over in 9.
    for (wave = 6; wave <= 9; ++wave)
        EXPECT_EQ(exchanges.IsExchangeValid(ExchangeID::Add_Atk_Speed_Next_3_Wave), wave <= 8) << wave;
    // The loop leaves the wave at 10, where both exchanges have run out, so it is set back.
    wave = 7;
    using Bonus = std::pair<StatID, float>;
    EXPECT_THAT(exchanges.GetBonusStat(AttackerID::S1_MilitiaA), ElementsAre(Bonus(StatID::AttackSpeed, 0.3f)));
    // ElementsAre also checks the order, which here is that in which the exchanges were applied.
    EXPECT_THAT(exchanges.GetBonusStat(AttackerID::B1_DualWielderA),
                ElementsAre(Bonus(StatID::AttackSpeed, 0.3f), Bonus(StatID::Health, 0.5f)))
        << "the health is for bosses alone";
    exchanges.ApplyExchange(ExchangeID::Sub_HP_House);
    EXPECT_THAT(hits, ElementsAre(0.3f));
    exchanges.ApplyExchange(ExchangeID::Add_Move_Speed_Next_3_Wave);
    EXPECT_THAT(hits, ElementsAre(0.3f)) << "the house pays once, on its own exchange";
}

TEST_F(EffectsTest, ExchangesFollowWavesSixTwelveAndSixteenAndACheapHouseIsSpared) {
    // Waves 6, 12 and 16 should bring an exchange; 0, 5 and 7 cover the start and both neighbours
    // of 6.
    for (const int ended : {0, 5, 6, 7, 12, 16}) {
        float house = 0.2f;
        RoguelikeChestGenerator chests;
        // No chest may drop from a fallen raider, so the one found below can only be the exchange.
        config._chestConfig._attackerDieDropInWaveChestRate = 0;
        config._chestConfig._exchangeRate = 1; // After wave 16 always, unless a commander fell.
        // The 0.3 is what the house exchange costs. The house holds 0.2, so that exchange must not
        // be picked.
        chests.OnEnterBattle(config.ChestConfig(), 0.3f,
                             {.generate =
                                  [](int n, std::optional<BoonPassiveSkilRarity> rarity) {
                                      // Runs whenever boons are generated, so it checks that only
                                      // Epic skills are asked for.
                                      EXPECT_EQ(rarity, BoonPassiveSkilRarity::Epic);
                                      return std::vector<Boon>(static_cast<size_t>(n),
                                                               Boon(CommanderID{}, BoonRarity::Normal));
                                  },
                              .mainHouseHealth = [&] { return house; }});
        chests.OnStartWave(ended, nullptr, false);
        const RoguelikeChestGenerator::LastWave earned = chests.GetLastWaveChest();
        const bool exchange = ended == 6 || ended == 12 || ended == 16;
        EXPECT_EQ(earned.hasExchange, exchange) << ended;
        // The other waves have no exchange chest to look into.
        if (!exchange)
            continue;
        ASSERT_TRUE(earned.chest);
        EXPECT_EQ(earned.chest->type, RoguelikeChest::Type::Exchange);
        EXPECT_EQ(earned.chest->boons.size(), 3u);
        EXPECT_NE(earned.exchangeID, ExchangeID::Sub_HP_House) << "a house at 20 % cannot pay 30 %";
    }
}

} // namespace
} // namespace ostrabay::Roguelike

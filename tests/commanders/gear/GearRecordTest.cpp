/*
 * Checks the saved gear record and the calculations that turn gear into stats. The first tests
 * need no config: they fix the grade conversion, the JSON form and the mapping from affect to
 * stat. The table tests load small CSV tables, register the config with the progress and then
 * build gears, because rolling subs and computing amounts both read those tables. Every expected
 * amount can be worked out by hand from the rows in the fixture.
 */
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Serialize.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

TEST(GearRecordTest, ARarityIsOneGradeAndReadsBackFromIt) {
    EXPECT_EQ(Rarity(RarityID::Epic, 2).rarityEditor(), RarityEditor::Epic_2);
    // The top grade needs both the highest rarity and its fourth star; Mythic with 3 stars is
    // still below it.
    EXPECT_TRUE(Rarity(RarityID::Mythic, 4).IsMaxRarity());
    EXPECT_FALSE(Rarity(RarityID::Mythic, 3).IsMaxRarity());
    EXPECT_EQ(Rarity(RarityID::Legendary, 1).ToString(), "Rarity: Legendary, 1 stars");
    // A rarity outside the enum throws and is not turned into some neighbouring grade.
    EXPECT_THROW(Rarity(static_cast<RarityID>(9), 0).rarityEditor(), std::logic_error);

    LogCapture log;
    // Two equal calls must give two log lines, so a cache in front of the conversion would break
    // this.
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(GearHelper::ToRarity(RarityEditor::Legendary_3), Rarity(RarityID::Legendary, 3));
    EXPECT_THAT(log.lines, ElementsAre("RarityEditor Legendary_3 to Rarity Legendary 3",
                                       "RarityEditor Legendary_3 to Rarity Legendary 3"));
}

TEST(GearRecordTest, TheSavedGearUsesItsFieldNamesAndDowngradesToNoStars) {
    GearProgress gear = FromJson<GearProgress>(
        R"({"_gearID":"w1","_rarity":{"_rarityID":3,"_nStar":2},"_affectMain":1,"_affectSubs":[6,2],"idSave":9})");
    // Text in, the same text out. The field names and their order are the save format, so renaming
    // a field breaks saves that players already have.
    EXPECT_EQ(
        ToJson(gear),
        R"({"_gearID":"w1","_rarity":{"_rarityID":3,"_nStar":2},"_affectMain":1,"_affectSubs":[6,2],"idSave":9})");
    EXPECT_EQ(gear.ToString(), "Gear ID: w1, Rarity: Epic, 2 stars");
    // A downgrade drops the stars and keeps the rarity: Epic with 2 stars becomes plain Epic.
    gear.Downgrade();
    EXPECT_EQ(gear.rarity(), Rarity(RarityID::Epic, 0));
    EXPECT_FALSE(gear.IsMaterial());
    EXPECT_TRUE(GearProgress("gear_material_id", {}).IsMaterial());
}

TEST(GearRecordTest, AffectsMapToStatsByTheirNames) {
    // The suffix picks how the amount is added and the rest names the stat: Health_Percent is
    // Health by percent, while a name without the suffix is added as it stands.
    EXPECT_EQ(GearAffectIDExts::ToAffectStat(GearAffectID::Health_Percent),
              std::pair(StatID::Health, AddType::IndirectPercent));
    EXPECT_EQ(GearAffectIDExts::ToAffectStat(GearAffectID::DamageResistanceRate),
              std::pair(StatID::DamageResistanceRate, AddType::IndirectAdd));
    // CritRate counts as a percent although its name has no such suffix.
    EXPECT_TRUE(GearAffectIDExts::IsPercent(GearAffectID::CritRate));
    EXPECT_FALSE(GearAffectIDExts::IsPercent(GearAffectID::Attack));
    EXPECT_EQ(GearHelper::GetSubAffectCount(RarityID::Mythic), 5);
}

// The content is stored under the full path, with the tables folder and the extension, while the
// asset is named without them.
TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/gear/" + name + ".csv", std::move(text));
    return TextAsset("test/gear/" + name);
}

// A Sword weapon and a Bow helm, with rates for Epic with 1 star.
class GearTablesTest : public EngineTest {
protected:
    GearTablesTest() {
        GearsConfig& gears = config.Gears();
        gears._gearItemTextAsset =
            Table("items", "Gear ID,Set ID,Class,Type\nw1,wolf,Sword,Weapon\nh1,wolf,Bow,Helm\n");
        gears._slotUpgradeCostTextAsset = Table("slots", "Level,Gold Cost,Blueprint Cost\n1,100,2\n");
        gears._gearBaseStatTextAsset = Table("base", "Stat,Main Weapon,Sub Weapon\nAttack,10,0\nHealth,0,4\n"
                                                     "CritRate,0,0.5\nDefense,0,2\n");
        gears._gearLevelUpTextAsset =
            Table("levels", "Stat Change,Main Weapon Change,Sub Weapon Change\nAttack,2,0\nHealth,0,1\n"
                            "CritRate,0,0.1\nDefense,0,0.5\n");
        gears._rarityBaseRateTextAsset =
            Table("rates", "Rarity,Rate Main,Rate Sub,Upgrade Rate Main,Upgrade Rate Sub\nEpic_1,3,2,1.5,4\n");
        gears._gearSameSetBonusTextAsset =
            Table("sets", "Defender Class ID,Set ID,Number Same Gear,Stat ID,Is Percent,Stat Value\n");
        // The tables are parsed here, so they all have to be assigned first. The set table has a
        // header and no rows, which leaves set bonuses out of the amounts.
        gears.RuntimeInit();
        Progress::SetConfig(&config);
        const CommanderID start[] = {CommanderID::SwordA};
        Progress::Setup(start);
    }
    // The progress holds a pointer to the config member, so both are let go before that member is
    // destroyed.
    ~GearTablesTest() override {
        Progress::Clear();
        Progress::SetConfig(nullptr);
    }

    GameConfig config;
};

TEST_F(GearTablesTest, ANewGearRollsDistinctSubAffectsAsManyAsItsRarity) {
    EXPECT_TRUE(GearProgress("w1", Rarity(RarityID::Common, 0)).AffectSubs().empty());
    // The rolls are random, so one lucky draw proves little. Twenty draws make a repeated sub, or
    // one taken from the given list, likely to show.
    for (int roll = 0; roll < 20; ++roll) {
        const GearProgress gear("w1", Rarity(RarityID::Rare, 0), {GearAffectID::Attack, GearAffectID::Attack});
        ASSERT_EQ(gear.AffectSubs().size(), 2u);
        EXPECT_NE(gear.AffectSubs()[0], gear.AffectSubs()[1]);
        EXPECT_NE(gear.AffectSubs()[0], GearAffectID::Attack) << "a given list is rolled afresh";
    }
    // Mythic asks for 5 subs, but the base table gives weapons a sub value for Health, CritRate
    // and Defense alone, so the roll stops at 3 and does not repeat one.
    EXPECT_EQ(GearProgress("w1", Rarity(RarityID::Mythic, 0)).AffectSubs().size(), 3u)
        << "a class with fewer candidates gets all it has";
}

TEST_F(GearTablesTest, AWornGearAddsItsBaseTimesTheRatePlusOneStepForEachLevelAbove1) {
    // The grade is Epic with 1 star, so the rates are 3 and 2 for the bases and 1.5 and 4 for the
    // steps. At level 1 no step counts: Attack is 10 * 3 = 30, CritRate 0.5 * 2 = 1 and Health 4 *
    // 2 = 8.
    GearProgress gear = FromJson<GearProgress>(R"({"_gearID":"w1","_rarity":{"_rarityID":3,"_nStar":1},)"
                                               R"("_affectMain":0,"_affectSubs":[6,4]})");
    const std::vector<AffectUnit> first = GearHelper::GetAffects(gear, 1);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].AffectID(), StatID::Attack);
    EXPECT_EQ(first[0].addType(), AddType::IndirectAdd);
    EXPECT_FLOAT_EQ(first[0].Amount(), 30);
    EXPECT_EQ(first[1].AffectID(), StatID::CritRate);
    EXPECT_FLOAT_EQ(first[1].Amount(), 1);
    EXPECT_FLOAT_EQ(first[2].Amount(), 8);

    // Level 11 is ten steps above the first. Attack gains 2 * 1.5 * 10 = 30 and reaches 60; Health
    // gains 1 * 4 * 10 = 40 and reaches 48.
    const std::vector<AffectUnit> eleventh = GearHelper::GetAffects(gear, 11);
    EXPECT_FLOAT_EQ(eleventh[0].Amount(), 30 + 2 * 1.5f * 10);
    EXPECT_FLOAT_EQ(eleventh[2].Amount(), 8 + 1 * 4 * 10);
}

TEST_F(GearTablesTest, GearGoesOnlyOnATeamOfItsClass) {
    ProgressData& data = *Progress::data();
    auto helm = std::make_shared<GearProgress>("h1", Rarity());
    auto weapon = std::make_shared<GearProgress>("w1", Rarity());
    data.inventory().OnEarn(helm);
    data.inventory().OnEarn(weapon);
    // Team 0 is the Sword team, so the Bow helm is refused and stays in the bag. The weapon goes
    // on, and the later try with a team that does not exist leaves it there.
    GearHelper::EquipGear(helm, 0);
    GearHelper::EquipGear(weapon, 0);
    GearHelper::EquipGear(weapon, 7);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Can only equip to same class!", "Can't find team 7"));
    EXPECT_EQ(data.formation().GetTeam(0)->GetGear(0), weapon);
    ASSERT_EQ(data.inventory().Gears().size(), 1u);
    EXPECT_EQ(data.inventory().Gears()[0], helm);

    // The level is kept for the class and slot, and an untouched slot counts as level 1, so one
    // raise gives 2.
    GearHelper::GearSlotLevelUp(DefenderClassID::Sword, 0);
    EXPECT_EQ(GearHelper::GetGearSlotLevel(DefenderClassID::Sword, 0), 2);
    // Taking the gear off returns the same object and puts it back in the bag next to the helm.
    EXPECT_EQ(GearHelper::UnEquipGear(0, 0), weapon);
    EXPECT_EQ(data.inventory().Gears().size(), 2u);
}

} // namespace
} // namespace ostrabay

/*
 * Builds a GearsConfig from small CSV tables and checks its lookups for items, set bonuses, main
 * and sub stats and grade rates; the last two tests cover merge recipes and upgrade levels without
 * the fixture. The fixture's constructor stores each table in Content, hands the text asset to its
 * field and then calls RuntimeInit, and the tests query the result. What a miss does differs by
 * getter: null, an empty result, a logged error with 0, or a newly stored entry.
 */
#include "data/gear/GearsConfig.h"
#include "data/gear/GearUpgradeConfig.h"
#include "engine/core/Content.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

// Stores the text where the returned asset will look for it. The asset's name leaves out the root
// folder and the extension: "items" is stored as tables/test/gear/items.csv and named
// test/gear/items.
TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/gear/" + name + ".csv", std::move(text));
    return TextAsset("test/gear/" + name);
}

class GearsConfigTest : public testing::Test {
protected:
    GearsConfigTest() {
        gears._gearItemTextAsset =
            Table("items", "Gear ID,Set ID,Class,Type\n74103,wolf,Sword,Helm\n74104,wolf,Bow,Boots\n");
        gears._slotUpgradeCostTextAsset = Table("slots", "Level,Gold Cost,Blueprint Cost\n1,100,2\n");
        // Health stands twice. Main values come from the first row that has one, sub values from
        // the later row, so the helm reads 7 and not 3.
        gears._gearBaseStatTextAsset =
            Table("base", "Stat,Main Weapon,Main Armor,Sub Weapon,Sub Armor,Sub Helm\n"
                          "Attack,10,0,1,0,2\nHealth,50,40,0,0,3\nCritRate,0,0,0.5,0,0\nHealth,0,0,0,0,7\n");
        gears._gearLevelUpTextAsset =
            Table("levels", "Stat Change,Main Weapon Change,Sub Weapon Change,Sub Armor Change\n"
                            "Attack,2,0.5,0\nHealth,0,0,1\n");
        gears._rarityBaseRateTextAsset =
            Table("rates", "Rarity,Rate Main,Rate Sub,Upgrade Rate Main,Upgrade Rate Sub\nLegendary_2,3,1.5,2,1\n");
        // The bow row has the same set and count as the first sword row, so a lookup that ignored
        // the class would return one bonus too many.
        gears._gearSameSetBonusTextAsset =
            Table("sets", "Defender Class ID,Set ID,Number Same Gear,Stat ID,Is Percent,Stat Value\n"
                          "Sword,wolf,2,Attack,true,0.1\nBow,wolf,2,Attack,true,0.5\nSword,wolf,4,Health,false,100\n");
        // Has to stay after the assignments above, as it works on the tables they set.
        gears.RuntimeInit();
    }

    LogCapture log;
    GearsConfig gears;
};

TEST_F(GearsConfigTest, ItemsAndSetBonuses) {
    ASSERT_NE(gears.GearItem().GetGear("74103"), nullptr);
    EXPECT_EQ(gears.GearItem().GetGear("74103")->gearClassID, GearClassID::Helm);
    EXPECT_EQ(gears.GearItem().GetGear("74104")->defenderClassID, DefenderClassID::Bow);
    // Only the start of a real id, which must not match: ids are compared whole.
    EXPECT_EQ(gears.GearItem().GetGear("7410"), nullptr);

    // The counts are thresholds. Three pieces earn only the row for 2, while four earn the rows
    // for 2 and 4, in table order.
    const auto three = gears.GearSameSetBonus().GetBonus(DefenderClassID::Sword, "wolf", 3);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_FLOAT_EQ(three[0]->statValue, 0.1f);
    const auto four = gears.GearSameSetBonus().GetBonus(DefenderClassID::Sword, "wolf", 4);
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[1]->statID, StatID::Health);
}

TEST_F(GearsConfigTest, MainAndSubStatsBySlot) {
    // Row order decides, not size: Attack 10 stands before Health 50.
    EXPECT_EQ(gears.GearBaseStat().GetMainAffect(GearClassID::Weapon), (GearAffect{GearAffectID::Attack, 10}))
        << "the first row with a main value wins";
    // Attack is 0 in the armor column, which counts as no value, so the search goes on to Health
    // 40.
    EXPECT_EQ(gears.GearBaseStat().GetMainAffect(GearClassID::Armor), (GearAffect{GearAffectID::Health, 40}));
    EXPECT_FALSE(gears.GearBaseStat().GetMainAffect(GearClassID::Boots));

    // In the base table a 0 means that the slot can't have this sub stat. The level table differs:
    // there a 0 is a valid change.
    EXPECT_FALSE(gears.GearBaseStat().HasSubAffect(GearClassID::Armor, GearAffectID::Attack));
    EXPECT_TRUE(gears.GearBaseStat().HasSubAffect(GearClassID::Weapon, GearAffectID::CritRate));
    EXPECT_FLOAT_EQ(gears.GearBaseStat().GetSubAffect(GearClassID::Helm, GearAffectID::Health), 7) << "the later row";
    EXPECT_FLOAT_EQ(gears.GearBaseStat().GetSubAffect(GearClassID::Armor, GearAffectID::Attack), 0);

    EXPECT_FLOAT_EQ(gears.GearLevelUp().GetSubAffect(GearClassID::Armor, GearAffectID::Attack), 0);
    EXPECT_TRUE(gears.GearLevelUp().HasSubAffect(GearClassID::Armor, GearAffectID::Attack))
        << "a change of 0 is still a change";
    EXPECT_FLOAT_EQ(gears.GearLevelUp().GetSubAffect(GearClassID::Armor, GearAffectID::Health), 1);
    EXPECT_FLOAT_EQ(gears.GearLevelUp().GetSubAffect(GearClassID::Armor, GearAffectID::CritRate), 0);
    // One error for each miss: the armor's Attack in the base table and its CritRate in the level
    // table. The armor's Attack change of 0 was found and logs nothing.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Can't find Attack", "GetSubAffect | Can't find gearClassID Armor affectID CritRate"));
}

TEST_F(GearsConfigTest, GradeRates) {
    const Rarity legendary{RarityID::Legendary, 2};
    // Rarity and step together name the grade, so Legendary with 2 is the key of the one row in
    // the rates table.
    EXPECT_EQ(legendary.rarityEditor(), RarityEditor::Legendary_2);
    EXPECT_EQ((Rarity{RarityID::Mythic, 4}).rarityEditor(), RarityEditor::Mythic_4);
    EXPECT_FLOAT_EQ(gears.RarityBaseRate().GetRateMain(legendary), 3);
    EXPECT_FLOAT_EQ(gears.RarityBaseRate().GetRateSub(legendary), 1.5f);
    EXPECT_FLOAT_EQ(gears.RarityBaseRate().GetUpgradeRateSub(legendary), 1);
    EXPECT_EQ(gears.RarityBaseRate().GetRow({RarityID::Epic, 0}), nullptr);
}

TEST(GearsMergeConfig, TheFirstRecipeThatTakesTheGradeWins) {
    GearsMergeConfig merge;
    // Each unit starts with the grades it takes and ends with the grade it makes. Epic_0 is listed
    // in both and the first unit is returned. Epic_1 finds the second, because being the result of
    // the first doesn't count.
    merge._units = {{{RarityEditor::Epic_0, RarityEditor::Epic_0}, false, RarityEditor::Epic_1},
                    {{RarityEditor::Epic_1, RarityEditor::Epic_0}, true, RarityEditor::Legendary_0}};
    EXPECT_EQ(merge.GetConfig(RarityEditor::Epic_0), &merge._units[0]);
    EXPECT_EQ(merge.GetConfig(Rarity{RarityID::Epic, 1}), &merge._units[1]);
    EXPECT_EQ(merge.GetConfig(RarityEditor::Mythic_4), nullptr);
}

TEST(GearUpgradeConfig, AMissingLevelIsAFreeEnhancementStoredOnce) {
    GearUpgradeConfig upgrades;
    LevelUpConfig& level = upgrades.GetGearUpgradeConfig(99);
    EXPECT_EQ(level.level, 99);
    EXPECT_TRUE(level.rewards.empty());
    // The same address shows that the second lookup found the stored level and didn't add another.
    EXPECT_EQ(&upgrades.GetGearUpgradeConfig(99), &level);

    upgrades.gearUpgradesCsv = {{1, BaseItemConfig(BaseItem(RewardID::Coin, 0))},
                                {1, BaseItemConfig(BaseItem(RewardID::Blueprints, 3))}};
    // Rebuilds the list from the rows: level 99, stored by the lookup above, is gone afterwards
    // and only level 1 is left. The coin row has amount 0 and is added all the same.
    upgrades.Convert();
    EXPECT_EQ(upgrades.gearUpgrades.size(), 1u);
    EXPECT_EQ(upgrades.GetGearUpgradeConfig(1).rewards.size(), 2u) << "every row adds its item";
}

} // namespace
} // namespace ostrabay

#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "engine/core/Serialize.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

TEST(GearRecordTest, ARarityIsOneGradeAndReadsBackFromIt) {
    EXPECT_EQ(Rarity(RarityID::Epic, 2).rarityEditor(), RarityEditor::Epic_2);
    EXPECT_TRUE(Rarity(RarityID::Mythic, 4).IsMaxRarity());
    EXPECT_FALSE(Rarity(RarityID::Mythic, 3).IsMaxRarity());
    EXPECT_EQ(Rarity(RarityID::Legendary, 1).ToString(), "Rarity: Legendary, 1 stars");
    EXPECT_THROW(Rarity(static_cast<RarityID>(9), 0).rarityEditor(), std::logic_error);

    LogCapture log;
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(GearHelper::ToRarity(RarityEditor::Legendary_3), Rarity(RarityID::Legendary, 3));
    EXPECT_THAT(log.lines, ElementsAre("RarityEditor Legendary_3 to Rarity Legendary 3",
                                       "RarityEditor Legendary_3 to Rarity Legendary 3"));
}

TEST(GearRecordTest, TheSavedGearUsesItsFieldNamesAndDowngradesToNoStars) {
    GearProgress gear = FromJson<GearProgress>(
        R"({"_gearID":"w1","_rarity":{"_rarityID":3,"_nStar":2},"_affectMain":1,"_affectSubs":[6,2],"idSave":9})");
    EXPECT_EQ(
        ToJson(gear),
        R"({"_gearID":"w1","_rarity":{"_rarityID":3,"_nStar":2},"_affectMain":1,"_affectSubs":[6,2],"idSave":9})");
    EXPECT_EQ(gear.ToString(), "Gear ID: w1, Rarity: Epic, 2 stars");
    gear.Downgrade();
    EXPECT_EQ(gear.rarity(), Rarity(RarityID::Epic, 0));
    EXPECT_FALSE(gear.IsMaterial());
    EXPECT_TRUE(GearProgress("gear_material_id", {}).IsMaterial());
}

TEST(GearRecordTest, AffectsMapToStatsByTheirNames) {
    EXPECT_EQ(GearAffectIDExts::ToAffectStat(GearAffectID::Health_Percent),
              std::pair(StatID::Health, AddType::IndirectPercent));
    EXPECT_EQ(GearAffectIDExts::ToAffectStat(GearAffectID::DamageResistanceRate),
              std::pair(StatID::DamageResistanceRate, AddType::IndirectAdd));
    EXPECT_TRUE(GearAffectIDExts::IsPercent(GearAffectID::CritRate));
    EXPECT_FALSE(GearAffectIDExts::IsPercent(GearAffectID::Attack));
    EXPECT_EQ(GearHelper::GetSubAffectCount(RarityID::Mythic), 5);
}

} // namespace
} // namespace ostrabay

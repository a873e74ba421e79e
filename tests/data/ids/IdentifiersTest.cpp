/*
 * Fixes the numbers, names and counts of the identifier enums, the helpers that pick out groups of
 * values, and the stored form of AffectUnit. The group tests collect every value the helper
 * accepts and compare the whole list, so a value wrongly let in fails just as one left out does.
 */
#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/FeatureType.h"
#include "data/ids/GachaType.h"
#include "data/ids/IAPPackageID.h"
#include "data/ids/RarityID.h"
#include "data/ids/RewardID.h"
#include "data/ids/TipID.h"
#include "data/items/EmojiHelper.h"
#include "data/stats/AffectUnit.h"
#include "engine/core/Serialize.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// Saves and config files store these numbers, and tables name the values: neither may drift.
TEST(Identifiers, StoredNumbersAndNames) {
    EXPECT_EQ(static_cast<int>(CommanderID::SwordB), 1100);
    EXPECT_EQ(static_cast<int>(CommanderID::MageSA), 105000);
    EXPECT_EQ(static_cast<int>(DefenderClassID::Sword), 2000);
    EXPECT_EQ(static_cast<int>(RewardID::Gem), 14);
    EXPECT_EQ(static_cast<int>(RewardID::ChristmasBells), 39);
    EXPECT_EQ(static_cast<int>(IAPPackageID::RemoveAds), 100);
    EXPECT_EQ(static_cast<int>(IAPPackageID::RevivePack), 120);
    EXPECT_EQ(static_cast<int>(IAPPackageID::Christmas_Boost), 350);
    EXPECT_EQ(static_cast<int>(TipID::Tip04), 3);
    EXPECT_EQ(static_cast<int>(RarityEditor::Mythic_4), 14);
    EXPECT_EQ(ParseEnum<AttackerID>("B1_DualWielderA"), AttackerID::B1_DualWielderA);
    // A number that no value has is written as its digits, not as an empty name or an error.
    EXPECT_EQ(EnumName(static_cast<RewardID>(40)), "40");

    // The counts catch values added or removed that the checks above don't name, so a change to
    // one of these enums needs its count changed here too.
    EXPECT_EQ(EnumValues<IAPPackageID>().size(), 127u);
    EXPECT_EQ(EnumValues<AttackerID>().size(), 50u);
    EXPECT_EQ(EnumValues<RewardID>().size(), 39u);
    EXPECT_EQ(EnumValues<CommanderID>().size(), 23u);
    EXPECT_EQ(EnumValues<FeatureType>().size(), 27u);
}

TEST(Identifiers, HeroDrawsAreTheScrollsAndTheKindsAfterTheDiamondKey) {
    std::vector<GachaType> hero;
    for (GachaType type : EnumValues<GachaType>())
        if (GachaExtension::IsGachaHero(type))
            hero.push_back(type);
    // The order counts as well; it is the one in which EnumValues lists the kinds.
    EXPECT_THAT(hero, testing::ElementsAre(GachaType::SummonSroll, GachaType::PremiumSummonSroll,
                                           GachaType::CommonSummonSroll, GachaType::EventSummonSroll));
}

TEST(Identifiers, RandomKindsAndChestTags) {
    std::vector<RewardID> random;
    for (RewardID type : EnumValues<RewardID>())
        if (RewardIDExtension::IsItemRandom(type))
            random.push_back(type);
    EXPECT_THAT(random,
                testing::ElementsAre(RewardID::RandomEquipment, RewardID::Random, RewardID::RandomCommanderCard));
    EXPECT_EQ(EmojiHelper::ChestKey(ChestID::Coin), "<sprite=2>");
}

TEST(AffectUnit, KeepsTheGivenAmountAndStoresItsFields) {
    EXPECT_EQ(static_cast<int>(AffectUnit().AffectID()), -1);
    EXPECT_FLOAT_EQ(AffectUnit().Amount(), 0.1f);
    // The amount differs from the default of 0.1, so a constructor that dropped its argument would
    // show.
    const AffectUnit unit(StatID::Health, AddType::IndirectPercent, 0.25f);
    EXPECT_FLOAT_EQ(unit.Amount(), 0.25f);
    // Enums are stored as numbers, here 2 and 3. The field names with their underscore and their
    // order are part of the expected text, so renaming a field changes the stored form.
    EXPECT_EQ(ToJson(unit), R"({"_affectID":2,"_addType":3,"_amount":0.25})");
}

} // namespace
} // namespace ostrabay

/*
 * Checks the gear model that the screens use: enhancing, equipping, badges, downgrading and the
 * values shown. The fixture replaces the shared services with recorders and selects the Sword
 * commander, since Equip puts gear on the selected team. A case then acts on a gear's controller
 * and checks the progress, the events, the notices and the quest triggers. The level belongs to
 * the slot of a defender class and not to the single gear, so one raise shows on each gear that
 * shares the slot.
 */
#include "commanders/CommandersFixture.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/gear/GearServices.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"
#include "troops/stats/TeamsStatV2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

// Both kinds of event go into one list, so their order relative to each other can be checked.
class Heard : public Object {
public:
    void OnTeam(const std::any& id) { events.push_back("team " + std::to_string(std::any_cast<int>(id))); }
    void OnGear() { events.push_back("gear"); }
    std::vector<std::string> events;
};

class GearModelTest : public CommandersFixture {
protected:
    // The hooks capture this test and write into its lists. A notice keeps its kind as a prefix,
    // which lets a case tell a message from a toast without knowing the text.
    GearModelTest() {
        Shared<GearServices>() = {};
        Shared<GearServices>().showMessage = [this](const std::string& text) { shown.push_back("message " + text); };
        Shared<GearServices>().showNotification = [this](const std::string& text) { shown.push_back("toast " + text); };
        Shared<GearServices>().showNotificationChangeStat = [this](float, float change, const auto&, const auto&) {
            shown.push_back(change == 0 ? "no change" : "stat change");
        };
        Shared<WalletServices>().questTrigger = [this](QuestType type, int count, int) {
            quests.push_back(EnumName(type) + " " + std::to_string(count));
        };
        gears.TeamSelect = &gears.GetCommander(CommanderID::SwordA);
    }
    // The services outlive the test while the hooks point into it, so they are cleared before its
    // lists are destroyed.
    ~GearModelTest() override {
        Shared<GearServices>() = {};
        Shared<WalletServices>().questTrigger = {};
    }

    GearController& gears = Shortcut::Gear();
    std::vector<std::string> shown;
    std::vector<std::string> quests;
};

TEST_F(GearModelTest, EnhancingPaysRaisesTheSharedSlotAndRecomputesTheClassTeamsAtOnce) {
    const auto worn = Bag("w1", RarityEditor::Common_0);
    const auto spare = Bag("w2", RarityEditor::Common_0);
    GearItemController& gear = *gears.GetGear(worn->IDSave());
    // Worn before the listeners are registered, so the events of equipping stay out of the list.
    gear.Equip();
    const float attackBefore = gears.TeamSelect->GetStat(StatID::Attack);
    Give(RewardID::Coin, 100);
    Give(RewardID::Blueprints, 2, static_cast<int>(GearClassID::Weapon));

    Heard heard;
    EventDispatcher::RegisterListener(EventID::TeamStatChange, &heard, &Heard::OnTeam);
    EventDispatcher::RegisterListener(EventID::GearChange, &heard, &Heard::OnGear);
    ASSERT_TRUE(gear.CanActiveButtonEnhance());
    ASSERT_TRUE(gear.UpgradeLevel(true));
    EXPECT_EQ(gear.GetLevel(), 2);
    EXPECT_EQ(gears.GetGear(spare->IDSave())->GetLevel(), 2) << "gears of one class and slot share the level";
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::Coin, 0), 0);
    EXPECT_EQ(data->inventory().GetGearSlotBlueprint(GearClassID::Weapon), 0);
    // The team's stats are announced before the gear change, so a listener to the second event
    // finds the new stats in place.
    EXPECT_THAT(heard.events, ElementsAre("team " + std::to_string(sword->ID()), "gear"));
    EXPECT_GT(gears.TeamSelect->GetStat(StatID::Attack), attackBefore) << "the paid level counts before any battle";
    EXPECT_THAT(quests, ElementsAre("AnyEquipmentReachesLevel 2", "UpgradeEquipment 1"));
}

TEST_F(GearModelTest, AnUnpaidEnhanceNamesTheFirstShortItemAndTheCapShowsAMessage) {
    const auto worn = Bag("w1", RarityEditor::Common_0);
    GearItemController& gear = *gears.GetGear(worn->IDSave());
    // Coins alone do not pay; the blueprints are missing. The refusal shows one toast and must not
    // take the coins.
    Give(RewardID::Coin, 100);
    EXPECT_FALSE(gear.UpgradeLevel(true));
    EXPECT_EQ(gear.GetLevel(), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], testing::HasSubstr("toast"));
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::Coin, 0), 100);

    shown.clear();
    // 99 unpaid raises take the slot from level 1 past what enhancing allows. The refusal then
    // comes as a message and not as the toast for a missing item.
    for (int level = 1; level < 100; ++level)
        GearHelper::GearSlotLevelUp(DefenderClassID::Sword, 0);
    EXPECT_FALSE(gear.CanUpgrade());
    EXPECT_FALSE(gear.UpgradeLevel(true));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], testing::HasSubstr("message"));
}

TEST_F(GearModelTest, QuickEnhanceBuysWhatTheWalletCoversAndCompletesOnce) {
    const auto worn = Bag("w1", RarityEditor::Common_0);
    GearItemController& gear = *gears.GetGear(worn->IDSave());
    // Three raises at 100 coins and 2 blueprints each take the slot from level 1 to 4.
    Give(RewardID::Coin, 300);
    Give(RewardID::Blueprints, 6, static_cast<int>(GearClassID::Weapon));
    int completed = 0;
    gear.OnQuickEnhance([&] { ++completed; });
    EXPECT_EQ(gear.GetLevel(), 4);
    EXPECT_EQ(completed, 1);
    // The upgrade quest counts each of the three raises, but the callback runs once for the whole
    // run, and the last trigger reports the level finally reached.
    EXPECT_EQ(std::ranges::count(quests, std::string("UpgradeEquipment 1")), 3);
    EXPECT_EQ(quests.back(), "AnyEquipmentReachesLevel 4");
}

TEST_F(GearModelTest, EquippingIntoATakenSlotBagsTheOldGearFirst) {
    const auto first = Bag("w1", RarityEditor::Common_0);
    const auto second = Bag("w2", RarityEditor::Rare_0);
    gears.GetGear(first->IDSave())->Equip();
    EXPECT_EQ(sword->GetGear(0), first);
    // Cleared so that the notices counted below belong to the swap alone.
    shown.clear();
    GearItemController& next = *gears.GetGear(second->IDSave());
    next.Equip();
    EXPECT_EQ(sword->GetGear(0), second);
    EXPECT_EQ(next.TeamId(), sword->ID());
    // The old gear's controller must lose its team as well; otherwise it would claim a slot that
    // the new gear holds.
    EXPECT_FALSE(gears.GetGear(first->IDSave())->IsEquiped());
    EXPECT_THAT(data->inventory().Gears(), ElementsAre(first)) << "the same object, back in the bag";
    EXPECT_EQ(shown.size(), 2u);

    // Taking everything off empties the slot and brings the bag back to both gears.
    gears.TeamSelect->QuickRemoveGear();
    EXPECT_EQ(sword->GetGear(0), nullptr);
    EXPECT_EQ(data->inventory().Gears().size(), 2u);
}

TEST_F(GearModelTest, TheEquipBadgeLooksForBagGearThatFitsAnEmptyLineupSlot) {
    Bag("b1", RarityEditor::Common_0);
    EXPECT_FALSE(gears.CanShowNotiCanEquip()) << "no Bow commander in the lineup";
    const auto weapon = Bag("w1", RarityEditor::Common_0);
    EXPECT_TRUE(gears.CanShowNotiCanEquip());
    // The slot is now taken. The Bow gear is still in the bag but fits nobody in the lineup, so
    // the badge goes off.
    gears.GetGear(weapon->IDSave())->Equip();
    EXPECT_FALSE(gears.CanShowNotiCanEquip());
}

TEST_F(GearModelTest, TheMergeBadgeCountsPartnersOfTheSameGrade) {
    GearsMergeUnitConfig rule;
    // Three gears of grade Rare_0 are needed. The bag below offers two weapons of that grade, as
    // the third is Common, so there is no badge yet.
    rule._inputs = {RarityEditor::Rare_0, RarityEditor::Rare_0, RarityEditor::Rare_0};
    rule._output = RarityEditor::Epic_0;
    config.Gears()._mergeConfig._units = {rule};
    const auto a = Bag("w1", RarityEditor::Rare_0);
    Bag("w2", RarityEditor::Rare_0);
    Bag("w1", RarityEditor::Common_0);
    gears.UpgradeCanMerge();
    EXPECT_FALSE(gears.CanShowNotiCanMerge());
    Bag("a1", RarityEditor::Rare_0); // Another slot class.
    // The marks are stored on the controllers and not worked out when read, so they are reset and
    // computed again after the bag changes.
    gears.ResetCanMerge();
    gears.UpgradeCanMerge();
    EXPECT_FALSE(gears.CanShowNotiCanMerge());
    // The third Rare_0 weapon completes the rule. Its id differs from the first one's, and the
    // first still counts as mergeable.
    Bag("w2", RarityEditor::Rare_0);
    gears.ResetCanMerge();
    gears.UpgradeCanMerge();
    EXPECT_TRUE(gears.CanShowNotiCanMerge());
    EXPECT_TRUE(gears.GetGear(a->IDSave())->CanMerge);
}

TEST_F(GearModelTest, DowngradeRefundsTheStarsAsMaterialOfTheRarity) {
    const auto gear = Bag("w1", RarityEditor::Epic_2);
    GearItemController& model = *gears.GetGear(gear->IDSave());
    int refreshed = 0;
    model.OnRefresh.Add(Callback<GearItemController&>::Unowned([&] { ++refreshed; }));
    ASSERT_TRUE(model.CanDowngrade());
    model.Downgrade();
    EXPECT_EQ(gear->rarity(), Rarity(RarityID::Epic, 0));
    // One material comes back for each star, stored under the rarity: Epic with 2 stars gives 2
    // Epic materials.
    EXPECT_EQ(data->inventory().GetQuantity(RewardID::GearMaterial, static_cast<int>(RarityID::Epic)), 2);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(model.CanDowngrade());
}

TEST_F(GearModelTest, TheFirstInitializeAfterAVersionChangeRerollsOnlyDisallowedSubAffects) {
    auto kept = Bag("w1", RarityEditor::Rare_0);
    // Read from JSON because the constructor rolls its own list and would not keep a bad one.
    // Affects 0 and 1 are Attack and Attack_Percent, which this weapon may not have as subs.
    auto broken = std::make_shared<GearProgress>(FromJson<GearProgress>(
        R"({"_gearID":"w2","_rarity":{"_rarityID":2,"_nStar":0},"_affectMain":0,"_affectSubs":[0,1]})"));
    data->inventory().OnEarn(broken);
    const std::vector<GearAffectID> keptSubs = kept->AffectSubs();
    gears.Initialize();
    // A gear with permitted subs keeps its rolls; rerolling it would cost the player what they
    // had.
    EXPECT_EQ(kept->AffectSubs(), keptSubs);
    EXPECT_THAT(broken->AffectSubs(), testing::Not(ElementsAre(GearAffectID::Attack, GearAffectID::Attack_Percent)));
    // The check is marked as done, so a later start does not reroll again.
    EXPECT_FALSE(data->inventory().CanResetData());
    EXPECT_EQ(gears.GearsType()[0].size(), 4u);
}

TEST_F(GearModelTest, ShownValuesUseTheLevelItselfAndTheBaseRates) {
    const auto gear = Bag("w1", RarityEditor::Rare_0);
    const GearItemController& model = *gears.GetGear(gear->IDSave());
    // Base 10 times rate 2, plus step 2 times rate 2 times level 1, makes 24. The level itself is
    // the factor, so level 1 already shows one step, unlike the amounts that GetAffects gives to a
    // team.
    EXPECT_FLOAT_EQ(model.GetMainStatLevel(), 10 * 2 + 2 * 2 * 1);
    EXPECT_FLOAT_EQ(model.GetSubStatLevel(GearAffectID::Health), 4 * 2 + 1 * 2 * 1);
    EXPECT_EQ(model.GearSetBonusConfig(DefenderClassID::Sword).size(), 2u);
    EXPECT_EQ(model.Data().Id, gear->IDSave());
    // An unknown save id gives null, not a new controller.
    EXPECT_EQ(gears.GetGear(9999), nullptr);
}

TEST_F(GearModelTest, RandomWeaponsNeverDrawTheMaterialRow) {
    ASSERT_NE(GearHelper::GetGearConfig("gear_material_id"), nullptr) << "merges need the row";
    // The draw is random, so 40 gears make it likely that a material row among the candidates
    // would turn up.
    GameUtils::EarnData(BaseItem(RewardID::RandomEquipment, 40, static_cast<int>(GearClassID::Weapon)), "test", false);
    ASSERT_EQ(data->inventory().Gears().size(), 40u);
    for (const auto& gear : data->inventory().Gears())
        EXPECT_FALSE(gear->IsMaterial());
}

} // namespace
} // namespace ostrabay

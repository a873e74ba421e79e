/*
 * Checks the lists that InventoryExtension::GetItemInventory builds for the inventory tabs,
 * working on progress data without opening a window. Each test fills the save through the fixture,
 * asks for one tab through List, and compares the whole result in order, so a missing, extra or
 * misplaced entry fails.
 */
#include "commanders/inventory/InventoryExtension.h"

#include "commanders/CommandersFixture.h"
#include "commanders/gear/GearProgress.h"
#include "data/ids/GachaType.h"
#include "data/ids/GearClassID.h"
#include "state/progress/ProgressTeam.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InventoryExtensionTest : public CommandersFixture {
protected:
    std::vector<BaseItem> List(InventoryTabType tab) { return InventoryExtension::GetItemInventory(tab, *data); }
};

// Compares kind, id and amount only; a difference in any other field of the item goes unnoticed.
MATCHER_P3(Item, type, id, amount, "") {
    return arg.Type == type && arg.Id == id && arg.Amount == amount;
}

TEST_F(InventoryExtensionTest, CardsAreListedInCollectionOrderOnlyWhenHeld) {
    EXPECT_THAT(List(InventoryTabType::Commander), IsEmpty());
    // The mage's cards are given first but expected last, so the order of granting cannot pass for
    // collection order.
    Give(RewardID::CommanderCard, 4, static_cast<int>(CommanderID::MageA));
    Give(RewardID::CommanderCard, 2, static_cast<int>(CommanderID::SwordB));
    EXPECT_THAT(List(InventoryTabType::Commander),
                ElementsAre(Item(RewardID::CommanderCard, static_cast<int>(CommanderID::SwordB), 2),
                            Item(RewardID::CommanderCard, static_cast<int>(CommanderID::MageA), 4)));
}

TEST_F(InventoryExtensionTest, WornGearStandsAmongTheBagsInRarityOrder) {
    const auto common = Bag("w1", RarityEditor::Common_0);
    const auto rare = Bag("w2", RarityEditor::Rare_0);
    const auto epic = Bag("a1", RarityEditor::Epic_0);
    // The rare piece is worn, yet it must still come between the epic and the common one.
    sword->EquipGear(rare);
    std::vector<int> ids;
    for (const BaseItem& item : List(InventoryTabType::Gear))
        ids.push_back(item.Id);
    EXPECT_THAT(ids, ElementsAre(epic->IDSave(), rare->IDSave(), common->IDSave()));
}

TEST_F(InventoryExtensionTest, ConsumablesLeaveOutTheBarsCurrenciesAndListEachSubKindHeld) {
    // These three are held in quantity and must still be absent from the list below.
    for (const RewardID kept : {RewardID::Energy, RewardID::Gem, RewardID::Coin})
        Give(kept, 50);
    // Helm is given before Weapon, and the candy before the experience, each the reverse of the
    // expected order.
    Give(RewardID::Blueprints, 3, static_cast<int>(GearClassID::Helm));
    Give(RewardID::Blueprints, 1, static_cast<int>(GearClassID::Weapon));
    Give(RewardID::GachaKey, 2, static_cast<int>(GachaType::GoldKey));
    Give(RewardID::ChristmasCandy, 7);
    Give(RewardID::ExpCommander, 5);
    // Kind by kind in declaration order, each kind's sub-kinds in theirs; event currencies too.
    EXPECT_THAT(List(InventoryTabType::Consumables),
                ElementsAre(Item(RewardID::Blueprints, static_cast<int>(GearClassID::Weapon), 1),
                            Item(RewardID::Blueprints, static_cast<int>(GearClassID::Helm), 3),
                            Item(RewardID::GachaKey, static_cast<int>(GachaType::GoldKey), 2),
                            Item(RewardID::ExpCommander, 0, 5), Item(RewardID::ChristmasCandy, 0, 7)));
}

} // namespace
} // namespace ostrabay

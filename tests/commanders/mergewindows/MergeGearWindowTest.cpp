/*
 * Follows gear through merging and downgrading, from taps on the merge window's grid to the pieces
 * and materials left in the save. The first grid tap picks the input gear, and later ones fill the
 * partner slots that its recipe asks for. CanMerge tells when the set is complete, and
 * OnClickMerge then pays and adds the result to the bag. Gear is granted before the first Model or
 * Open call, which installs the registry the window works from.
 */
#include "commanders/mergewindows/MergeGearWindow.h"
#include "app/Game.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/inventory/UIInventory.h"
#include "commanders/mergewindows/DowngradeGearWindow.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "engine/scene/Node.h"
#include "fixtures/HomeGameTest.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

class MergeGearWindowTest : public HomeGameTest {
protected:
    int Give(const std::string& gearID, const std::string& grade) {
        return GameUtils::EarnData({*BaseItem::FromText("Gear:" + gearID + " 1 " + grade)}, "test", false).at(0).Id;
    }
    void GiveMaterials(RarityID rarity, int amount) {
        // Materials are told apart by rarity, which is stored as the item's id.
        GameUtils::EarnData(BaseItem(RewardID::GearMaterial, amount, static_cast<int>(rarity)), "test", false);
    }
    int Materials(RarityID rarity) {
        return Progress::data()->inventory().GetQuantity(RewardID::GearMaterial, static_cast<int>(rarity));
    }
    // The registry is built afresh once every gear is granted.
    void Install() {
        if (!_isInstalled)
            GearController::Install();
        _isInstalled = true;
    }
    GearItemController& Model(int saveId) {
        Install();
        return *Shortcut::Gear().GetGear(saveId);
    }
    MergeGearWindow& Open() {
        // Installed before the request, so that the window finds models for the gear already
        // granted.
        Install();
        game->UI()->RequestOpenWindow(WindowID::MergeGear);
        Step();
        return *game->UI()->GetWindow<MergeGearWindow>(WindowID::MergeGear);
    }
    // Taps the grid cell that shows this item.
    static void TapGrid(MergeGearWindow& window, const BaseItem& item) {
        auto& grid = *window.node().GetComponentInChildren<UIInventory>();
        UIBaseItem* cell = grid.FindCell(item);
        // A failed ASSERT returns from this helper only, which is why it has to be void.
        ASSERT_NE(cell, nullptr) << item.ToString();
        window.OnClickInventory(*cell);
    }
    static BaseItem Material(RarityID rarity, int amount) {
        return BaseItem(RewardID::GearMaterial, amount, static_cast<int>(rarity));
    }
    static bool Shown(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found && found->activeInHierarchy();
    }
    const auto& Bag() { return Progress::data()->inventory().Gears(); }

    bool _isInstalled = false;
};

TEST_F(MergeGearWindowTest, AWornEpicAndOneMaterialMergeIntoTheBagSpendingExactlyOne) {
    const int worn = Give("71001", "Epic");
    Give("71101", "Epic"); // armour: no partner for a blade
    GiveMaterials(RarityID::Epic, 5);
    GearItemController& blade = Model(worn);
    ProgressTeam& sword = *Progress::data()->formation().GetTeam(CommanderID::SwordA);
    // The blade is put on through the team and not through its model, so the model's
    // InitTeamEquipGear is called afterwards.
    sword.EquipGear(blade.UserData());
    blade.InitTeamEquipGear();
    MergeGearWindow& window = Open();

    TapGrid(window, blade.Data());
    ASSERT_EQ(window.gearInput(), &blade);
    EXPECT_FALSE(Shown(window.node(), "uiMaterial1")) << "Epic_0 and Epic_0 make Epic_1: one partner";
    ASSERT_FALSE(window.items().empty());
    EXPECT_EQ(window.items().front().Type, RewardID::GearMaterial);
    EXPECT_EQ(window.items().front().Amount, 5) << "all five held materials are one grid item";
    // The stack of five is tapped once, and one material from it is enough to fill the only
    // partner slot.
    TapGrid(window, window.items().front());
    ASSERT_TRUE(window.CanMerge());

    window.OnClickMerge();
    // One of the five was spent: 5 - 1 = 4.
    EXPECT_EQ(Materials(RarityID::Epic), 4);
    EXPECT_EQ(sword.GetGear(0), nullptr) << "the worn input comes off first";
    // The result is found by its star, since the blade and the armour were both granted without
    // one.
    const auto made = std::ranges::find_if(Bag(), [](const auto& gear) { return gear->rarity().nStar() == 1; });
    ASSERT_NE(made, Bag().end());
    EXPECT_EQ((*made)->GearID(), "71001");
    EXPECT_EQ(window.gearInput(), nullptr);

    // The reward follows after 0.8 s; closing before then shows none.
    window.OnClickButtonClose();
    // One second is longer than the delay, so a reward still waiting would have opened by now.
    RunFor(1);
    EXPECT_FALSE(game->UI()->GetWindow(WindowID::Reward)->IsOpen());
}

TEST_F(MergeGearWindowTest, ASameGearRecipeTakesTwoPartnersOfThatGearAndNoMaterial) {
    const int first = Give("71001", "Common");
    const int second = Give("71001", "Common");
    const int third = Give("71001", "Common");
    const int other = Give("71002", "Common");
    GiveMaterials(RarityID::Common, 3);
    MergeGearWindow& window = Open();
    TapGrid(window, Model(first).Data());
    // Three Commons of one gear are needed, so a second partner slot appears beside the first.
    EXPECT_TRUE(Shown(window.node(), "uiMaterial1"));
    EXPECT_TRUE(
        std::ranges::none_of(window.items(), [](const BaseItem& item) { return item.Type == RewardID::GearMaterial; }));
    // itemBlack runs parallel to items: the entry at an index tells whether that item is greyed.
    // Only the second and third copies may be chosen.
    for (size_t index = 0; index < window.items().size(); ++index) {
        const bool partner = window.items()[index].Id == second || window.items()[index].Id == third;
        EXPECT_EQ(window.itemBlack()[index], !partner) << window.items()[index].ToString();
    }
    TapGrid(window, Model(other).Data());
    EXPECT_FALSE(window.materials()[0]) << "a greyed piece is not taken";
    TapGrid(window, Model(second).Data());
    TapGrid(window, Model(third).Data());
    window.OnClickMerge();
    // Four pieces less the three merged plus the one made leaves 2, with the new Great piece at
    // the back.
    ASSERT_EQ(Bag().size(), 2u);
    EXPECT_EQ(Bag().back()->rarity().rarityID(), RarityID::Great);
    // The materials were held throughout but have no part in this recipe.
    EXPECT_EQ(Materials(RarityID::Common), 3);
}

// A recipe of three Epics that need not be the same gear, put first.
class ThreeEpicsTest : public MergeGearWindowTest {
protected:
    void SetUp() override {
        // The base class starts the game first; the recipes are changed after that and before any
        // window opens.
        MergeGearWindowTest::SetUp();
        auto& units = Progress::config()->Gears()._mergeConfig._units;
        // The fields are the inputs, whether they must be the same gear, and the result. One
        // Epic_0 gear with two partners makes Epic_2.
        units.insert(units.begin(),
                     GearsMergeUnitConfig{{RarityEditor::Epic_0, RarityEditor::Epic_0, RarityEditor::Epic_0},
                                          false,
                                          RarityEditor::Epic_2});
    }
};

TEST_F(ThreeEpicsTest, OneHeldMaterialFillsOneSlotAndARefusedMergeChangesNothing) {
    const int input = Give("71001", "Epic");
    GiveMaterials(RarityID::Epic, 1);
    MergeGearWindow& window = Open();
    TapGrid(window, Model(input).Data());
    ASSERT_TRUE(Shown(window.node(), "uiMaterial1"));
    // The same cell is tapped twice with a single material held, so the second tap has nothing
    // left to give.
    TapGrid(window, Material(RarityID::Epic, 1));
    TapGrid(window, Material(RarityID::Epic, 1));
    EXPECT_TRUE(window.materials()[0]);
    EXPECT_FALSE(window.materials()[1]) << "one material cannot fill both slots";
    EXPECT_FALSE(window.CanMerge());

    // Granted while the window is open, so Refresh is needed before the grid shows a stack of 2.
    GiveMaterials(RarityID::Epic, 1);
    window.Refresh();
    // One tap completes the set, because the first slot keeps its material through the refresh.
    TapGrid(window, Material(RarityID::Epic, 2));
    ASSERT_TRUE(window.CanMerge());
    // No recipe takes the set any more: the merge is refused before anything is paid.
    auto& units = Progress::config()->Gears()._mergeConfig._units;
    const auto kept = units;
    units.clear();
    window.OnClickMerge();
    // Put back before the checks, because a failing ASSERT would leave the test with the recipes
    // still empty.
    units = kept;
    EXPECT_EQ(Materials(RarityID::Epic), 2);
    ASSERT_EQ(Bag().size(), 1u);
    // The input is still in the bag under its own id, so it was neither consumed nor replaced.
    EXPECT_EQ(Bag().front()->IDSave(), input);
}

TEST_F(MergeGearWindowTest, DowngradeTakesTheStarsForMaterials) {
    const int starred = Give("71001", "Epic");
    GearItemController& blade = Model(starred);
    *blade.UserData() = GearProgress("71001", Rarity(RarityID::Epic, 2), blade.UserData()->AffectSubs());
    // Replacing the progress above also replaces its save id, so the id from the grant is set
    // again.
    blade.UserData()->SetIDSave(starred);
    game->UI()->RequestOpenWindow(WindowID::DowngradeGear, &blade);
    Step();
    auto& window = *game->UI()->GetWindow<DowngradeGearWindow>(WindowID::DowngradeGear);
    window.OnClickDowngrade();
    EXPECT_EQ(blade.UserData()->rarity().nStar(), 0);
    // Each star comes back as one Epic material: two stars removed, two materials gained.
    EXPECT_EQ(Materials(RarityID::Epic), 2);
    EXPECT_FALSE(window.IsOpen());
}

} // namespace
} // namespace ostrabay

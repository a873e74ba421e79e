/*
 * Runs the gear page of the commander window and the gear detail window inside the started home
 * game, and checks both the saved equipment and which nodes are visible. A test grants gear into
 * the save, fetches its model through Shortcut::Gear(), then opens a window with that model as the
 * argument. The first model lookup installs GearController and later ones reuse it. Windows open
 * and close by request, so a Step follows before their state is read. Widgets are found by node
 * id, which ties these tests to the ids in the layouts.
 */
#include "app/Game.h"
#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearDetailWindow.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/gear/UICommanderGearTab.h"
#include "commanders/windows/CommanderDetailWindow.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Content.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

class GearWindowsTest : public HomeGameTest {
protected:
    // The save id of a new gear in the bag.
    int Give(const std::string& gearID, const std::string& grade = "Common") {
        // Give("71002", "Rare") builds the text "Gear:71002 1 Rare". The at(0) below throws when
        // nothing was granted, so a failed grant cannot pass as an id.
        const std::vector<BaseItem> granted =
            GameUtils::EarnData({*BaseItem::FromText("Gear:" + gearID + " 1 " + grade)}, "test", false);
        return granted.at(0).Id;
    }
    // The registry is built afresh once every gear is granted.
    GearItemController& Model(int saveId) {
        // Installs on the first call only. A gear granted later is looked up in the registry
        // already in place, as the helm in the slot filter test is.
        if (!_isInstalled)
            GearController::Install();
        _isInstalled = true;
        GearItemController* model = Shortcut::Gear().GetGear(saveId);
        EXPECT_NE(model, nullptr);
        return *model;
    }
    Node& OpenCommander(CommanderID id) {
        // The commander's model is passed by address as the window's argument. The Step lets the
        // request take effect before the window's node is fetched.
        game->UI()->RequestOpenWindow(WindowID::CommanderDetail, &Shortcut::Gear().GetCommander(id));
        Step();
        return game->UI()->GetWindow(WindowID::CommanderDetail)->node();
    }
    GearDetailWindow& OpenGear(GearItemController& gear) {
        // An open detail window is hidden first, so the next request is a fresh show with the new
        // gear. Callers keep an earlier reference across calls, which relies on the manager
        // reusing the same window object.
        if (const Window* open = game->UI()->GetWindow(WindowID::GearDetail); open && open->IsOpen()) {
            game->UI()->RequestHideWindow(WindowID::GearDetail);
            Step();
        }
        game->UI()->RequestOpenWindow(WindowID::GearDetail, &gear);
        Step();
        return *game->UI()->GetWindow<GearDetailWindow>(WindowID::GearDetail);
    }
    // False covers a node hidden by itself, one hidden through a parent, and an id that is not in
    // the tree at all.
    static bool Shown(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found && found->activeInHierarchy();
    }
    // Dereferences the team at once, so SwordA has to be owned in the save the fixture starts
    // with.
    ProgressTeam& Sword() { return *Progress::data()->formation().GetTeam(CommanderID::SwordA); }

    // Starts false in each test, because gtest builds a new fixture object for every one.
    bool _isInstalled = false;
};

TEST_F(GearWindowsTest, AutoEquipWearsTheBestOfEachSlotAndQuickRemoveTakesAllOff) {
    const int weak = Give("71001", "Common");
    const int strong = Give("71002", "Rare");
    Give("71101");
    Give("74103"); // an archer's piece stays in the bag
    GearItemController& weakBlade = Model(weak);
    GearItemController& strongBlade = Model(strong);
    Node& window = OpenCommander(CommanderID::SwordA);
    auto& tab = window.FindDescendant("page2")->RequireComponent<UICommanderGearTab>();
    // Four pieces were granted: the two blades and 71101 are counted, 74103 is not.
    EXPECT_EQ(tab.BagGears().size(), 3u);

    tab.OnClickButtonAutoEquip();
    ASSERT_NE(Sword().GetGear(0), nullptr);
    // Compares addresses: the slot must hold the very progress object behind the strong blade's
    // model, not an equal copy.
    EXPECT_EQ(Sword().GetGear(0).get(), strongBlade.UserData().get());
    EXPECT_NE(Sword().GetGear(1), nullptr);
    EXPECT_FALSE(weakBlade.IsEquiped());

    tab.OnClickButtonQuickRemove();
    // Checks all four slots, including those auto-equip had nothing for.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Sword().GetGear(slot), nullptr) << slot;
}

TEST_F(GearWindowsTest, TheSlotFilterNarrowsTheBagAndWhatAutoEquipTouches) {
    Model(Give("71001"));
    const int helmId = Give("71201");
    GearItemController& helm = Model(helmId);
    Shortcut::Campaign()->LevelMax = 5; // gear is open
    Node& window = OpenCommander(CommanderID::SwordA);
    // Switching to the gear page makes page2 active in the hierarchy, which the Shown checks below
    // need. The test above only calls the tab's methods, so it can skip this.
    window.RequireComponent<CommanderDetailWindow>().OnClickTab(CommanderDetailWindow::GearPage);
    auto& tab = window.FindDescendant("page2")->RequireComponent<UICommanderGearTab>();
    ASSERT_TRUE(Shown(window, "page2"));
    EXPECT_TRUE(Shown(window, "gearAdd0")) << "a weapon in the bag fits the empty weapon slot";
    EXPECT_FALSE(Shown(window, "gearAdd1")) << "no armour in the bag";
    EXPECT_TRUE(Shown(window, "buttonBlackSmith")) << "the gear page leads to the blacksmith";

    // Clicks the real filter button, so its link to the tab is covered as well as the filtering
    // itself.
    window.FindDescendant("filterHelm")->RequireComponent<UIBaseButton>().HandleOnClick();
    EXPECT_EQ(tab.classGear(), ClassGear::Helm);
    // The bag holds a weapon and a helm, and the Helm filter leaves one of the two.
    ASSERT_EQ(tab.BagGears().size(), 1u);
    EXPECT_EQ(tab.BagGears()[0], &helm);
    EXPECT_FALSE(Shown(window, "gearBagEmpty"));
    tab.OnClickButtonAutoEquip();
    EXPECT_EQ(Sword().GetGear(0), nullptr) << "the filter keeps auto-equip off the weapon slot";
    EXPECT_TRUE(helm.IsEquiped());
    EXPECT_TRUE(Shown(window, "gearBagEmpty")) << "no helm is left in the bag";
    // The helm sits in slot 2, so that slot shows a level while the weapon slot, still empty,
    // shows none.
    EXPECT_TRUE(Shown(window, "gearLevel2"));
    EXPECT_FALSE(Shown(window, "gearLevel0"));

    // Calls OnShow directly with an empty argument, in place of closing and reopening the window.
    tab.OnShow({});
    EXPECT_EQ(tab.classGear(), ClassGear::All) << "showing the page again clears the filter";
}

TEST_F(GearWindowsTest, QuickEnhanceBuysEveryLevelThatIsPaidFor) {
    GearItemController& blade = Model(Give("71001"));
    OpenCommander(CommanderID::SwordA);
    // Put on before its window opens, because the enhance buttons are offered for worn gear only.
    blade.Equip();
    GearDetailWindow& detail = OpenGear(blade);
    ASSERT_TRUE(Shown(detail.node(), "buttonQuickEnhance"));
    // Grants three times the price of the next level: a cost of 10 adds 30. How many levels that
    // buys depends on later prices, so the test checks the stopping rule and not a fixed level.
    for (const BaseItem& cost : blade.GetItemSpentUpgrade())
        GameUtils::EarnData(BaseItem(cost.Type, cost.Amount * 3, cost.Id), "test", false);
    const int before = blade.GetLevel();
    detail.OnQuickEnhance();
    EXPECT_GT(blade.GetLevel(), before);
    // GetItemSpentUpgrade is asked again here and prices the level after the one reached. Stopping
    // is right at level 100 or when that price is out of reach.
    EXPECT_TRUE(blade.GetLevel() == 100 || !GameUtils::CanSpentCurrency(blade.GetItemSpentUpgrade(), false, false))
        << "it stops only when the next level cannot be paid";
}

TEST_F(GearWindowsTest, TheActionsShowOnlyFromTheCommanderWindowAndForItsClass) {
    const int bladeId = Give("71001");
    const int bowId = Give("74103");
    GearItemController& blade = Model(bladeId);
    GearItemController& bow = Model(bowId);
    {
        // The inner scope covers the case without a commander window, and closes the detail window
        // before the commander's is opened.
        GearDetailWindow& detail = OpenGear(blade);
        EXPECT_FALSE(Shown(detail.node(), "buttonEquip")) << "no commander window";
        detail.OnClickButtonClose();
        Step();
    }
    OpenCommander(CommanderID::SwordA);
    GearDetailWindow& detail = OpenGear(bow);
    EXPECT_FALSE(Shown(detail.node(), "buttonEquip")) << "an archer's piece on a swordsman";
    // The returned reference is dropped; detail above still names the same window, now showing the
    // blade.
    OpenGear(blade);
    EXPECT_TRUE(Shown(detail.node(), "buttonEquip"));
    EXPECT_FALSE(Shown(detail.node(), "buttonEnhance")) << "only worn gear is enhanced";
    detail.OnClickButtonEquip();
    Step();
    EXPECT_TRUE(blade.IsEquiped());
    // Shown again so that the buttons are read for a blade that is now worn.
    OpenGear(blade);
    EXPECT_TRUE(Shown(detail.node(), "buttonUnequip"));
    EXPECT_TRUE(Shown(detail.node(), "buttonEnhance"));
}

TEST_F(GearWindowsTest, TheOpenWindowAndItsCardRedrawAfterADowngrade) {
    const int saveId = Give("71001", "Epic");
    GearItemController& blade = Model(saveId);
    *blade.UserData() = GearProgress("71001", Rarity(RarityID::Epic, 2), blade.UserData()->AffectSubs());
    // The assignment above overwrites the whole progress in place, so the model keeps its pointer
    // but the save id has to be set again.
    blade.UserData()->SetIDSave(saveId);
    GearDetailWindow& detail = OpenGear(blade);
    const Node& card = *detail.node().FindDescendant("gearItem");
    // Looks the label up on every call, so the same lambda reads the text before and after the
    // downgrade.
    const auto mainStat = [&] { return detail.node().FindDescendant("gearMain")->RequireComponent<Label>().text(); };
    const std::string starred = mainStat();
    // Stars count from 0, so a gear with two stars shows gearStar0 and gearStar1.
    ASSERT_TRUE(Shown(card, "gearStar1"));
    // Downgraded from its own window, opened over the gear's.
    game->UI()->RequestOpenWindow(WindowID::DowngradeGear, &blade);
    Step();
    Window& downgrade = *game->UI()->GetWindow(WindowID::DowngradeGear);
    downgrade.node().FindDescendant("buttonDowngrade")->RequireComponent<Button>().onClick();
    Step();
    // Confirms that the saved stars are gone first; the checks after it are then about drawing
    // alone.
    ASSERT_EQ(blade.UserData()->rarity().nStar(), 0);
    EXPECT_FALSE(downgrade.IsOpen());
    ASSERT_TRUE(detail.IsOpen());
    // The detail window was never reopened, so a changed text means it redrew itself while open.
    EXPECT_NE(mainStat(), starred) << "the window";
    EXPECT_FALSE(Shown(card, "gearStar0")) << "its card";
}

TEST_F(GearWindowsTest, ASetBonusLineWithoutARowIsHidden) {
    GearsConfig& gears = Progress::config()->Gears();
    // Puts a table with a single bonus row in place, so there is content for one line and none for
    // a second.
    Content::Put(
        "tables/test/gear/set_bonus.csv",
        "Defender Class ID,Set ID,Number Same Gear,Stat ID,Is Percent,Stat Value\nSword,wolf,2,Attack,false,5\n");
    // The config is pointed at the new table and initialised again before any model or window is
    // made from it.
    gears._gearSameSetBonusTextAsset = TextAsset("test/gear/set_bonus");
    gears.RuntimeInit();
    GearItemController& blade = Model(Give("71001"));
    OpenCommander(CommanderID::SwordA);
    GearDetailWindow& detail = OpenGear(blade);
    EXPECT_TRUE(Shown(detail.node(), "gearSet0"));
    EXPECT_FALSE(Shown(detail.node(), "gearSet1"));
}

} // namespace
} // namespace ostrabay

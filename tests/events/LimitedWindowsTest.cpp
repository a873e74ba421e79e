/*
 * Checks the windows of the stamina event and the boss raid by using them as a player would. The
 * fixture opens both events through a prepared calendar, and its helpers open a window, press a
 * button found by its node's name and gather all nodes of one name. Tests set the saved progress
 * or the shop's config first, act through the window, then compare what the nodes show with what
 * the controllers and records hold. Config and progress have to be changed before the window is
 * opened or refreshed, since it reads them at that point.
 */
#include "events/raid/BossRaidController.h"
#include "events/stamina/EventStaminaController.h"
#include "events/stamina/EventStaminaWindow.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "fixtures/EventCalendar.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "home/milestones/ProcessController.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/widgets/WindowTab.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

// The stamina event's and the boss raid's windows on the home screen, both events open.
class LimitedWindowsTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        Shortcut::Campaign()->ChapterIdMax = 2; // Past where both events open.
        // The start lies 7000 days back, a whole multiple of 7 and also of 6 + 1, the numbers
        // given to the two entries below.
        const std::int64_t start = EventCalendar::DaysAgo(7 * 1000);
        EventCalendar::LoadSynced({EventCalendar::Entry(EventConfigType::Stamina, start, 7),
                                   EventCalendar::Entry(EventConfigType::BossRaid, start, 6, 1)});
    }
    // Runs one step after the request so the window is open on return. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    Window& Open(WindowID id) {
        game->UI()->RequestOpenWindow(id);
        Step();
        Window* window = game->UI()->GetWindow(id);
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    // Dereferences the result at once, so the name must exist somewhere in the window. Hidden
    // nodes can be asked for too, as the tests of inactive claims do.
    static Node& Find(Window& window, const std::string& id) { return *window.node().FindDescendant(id); }
    void Press(Window& window, const std::string& id) {
        Find(window, id).RequireComponent<UIBaseButton>().HandleOnClick();
        Step();
    }
    GameController& Hub() { return *game->Controller(); }
    // Every node of that name under `node`, in the tree's order.
    static void Collect(const Node& node, const std::string& name, std::vector<const Node*>& found) {
        for (const auto& child : node.children()) {
            if (child->name() == name)
                found.push_back(child.get());
            Collect(*child, name, found);
        }
    }
};

TEST_F(LimitedWindowsTest, TheRingsSkipLightsTheDrawnCellAndTheWindowOpensOnTheLoginTab) {
    EventStaminaController& stamina = *Hub().Event<EventStaminaController>();
    stamina.UserData().canGachaWheelFree = true;
    auto& window = static_cast<EventStaminaWindow&>(Open(WindowID::EventStamina));
    EXPECT_EQ(window.tabIndex(), EventStaminaWindow::FirstTab);
    window.OnClickTab(2);
    Step();
    Press(window, "spinFree");
    ASSERT_TRUE(stamina.IsSpinning());
    // The cell is settled while the ring is still turning, so it is read before the skip and
    // compared with the lights afterwards.
    const int drawn = stamina.RunSlot(0);
    Press(window, "spinSkip");
    EXPECT_FALSE(stamina.IsSpinning());
    std::vector<const Node*> lights;
    Collect(window.node(), "ringLight", lights);
    ASSERT_EQ(lights.size(), 12u);
    // Exactly one of the twelve lights may be on, and its place in the tree's order must equal the
    // drawn slot.
    for (int cell = 0; cell < 12; ++cell)
        EXPECT_EQ(lights[cell]->activeSelf(), cell == drawn) << cell;
}

TEST_F(LimitedWindowsTest, LeavingTheRaidsWheelWhileItTurnsBooksTheSpinAndFreesTheWheel) {
    BossRaidController& raid = *Hub().Event<BossRaidController>();
    // Ten tickets pay for the spin. The price depends on the slot, so the expected remainder is
    // worked out from the drawn one.
    Progress::data()->inventory().GetInventoryUserData(RewardID::WheelTicket).GetItems(0).value = 10;
    Window& window = Open(WindowID::BossRaid);
    Press(window, "raidSpin");
    // Kept in a variable because the controller answers -1 as soon as the spin is booked, and the
    // price check below still needs the slot.
    const int drawn = raid.SpinningSlot();
    ASSERT_GE(drawn, 0) << "the wheel turns";
    game->UI()->RequestHideWindow(WindowID::BossRaid);
    Step();
    EXPECT_EQ(raid.SpinningSlot(), -1);
    EXPECT_EQ(raid.UserData().countSpinWheel, 1) << "the spin is booked as the window hides";
    EXPECT_EQ(Progress::data()->inventory().GetQuantity(RewardID::WheelTicket, 0),
              10 - raid.GetSpinSpentItem(drawn).Amount);

    Step(30); // Past the button's guard against a double tap.
    Window& again = Open(WindowID::BossRaid);
    Press(again, "raidSpin");
    EXPECT_GE(raid.SpinningSlot(), 0) << "the wheel turns again";
}

TEST_F(LimitedWindowsTest, TheRaidsShopShowsARowForEachBundleAndNoMore) {
    auto& table = Progress::config()->Shop().bossRaid;
    ASSERT_GT(table.size(), 1u);
    // The table is the live config, so erasing from it must come before Initialize, which rebuilds
    // the controller's bundles, and before the window opens. From here table.size() is one less
    // than the number of rows.
    table.erase(table.begin());
    Hub().Event<BossRaidController>()->Initialize();
    auto& window = static_cast<WindowTab&>(Open(WindowID::BossRaid));
    window.OnClickTab(1);
    Step();
    std::vector<const Node*> rows;
    Collect(window.node(), "eventBundle", rows);
    ASSERT_EQ(rows.size(), table.size() + 1) << "the shipped window has a row for each shipped bundle";
    // The leading rows are filled and the spare one at the end is hidden: with four bundles left,
    // rows 0 to 3 would show and row 4 would not.
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row]->activeSelf(), row < table.size()) << row;
}

// The pass's tab opens on the pass's level, each time it is shown; only the first level carries the start's flag.
TEST_F(LimitedWindowsTest, ThePassTabOpensOnThePassesLevelAndOnlyTheFirstLevelCarriesTheStart) {
    BattlePassUserData& pass = Progress::data()->battlePass.GetBattlePass(BattlePassType::EventStamina);
    // The stored level counts from 0, so 9 stands for the tenth row.
    pass.level = 9;
    auto& window = static_cast<EventStaminaWindow&>(Open(WindowID::EventStamina));
    window.OnClickTab(0);
    Step(3);
    ScrollView& list = Find(window, "passList").RequireComponent<ScrollView>();
    EXPECT_GT(list.offset().y, 1000) << "level 10's row is far below the top";
    list.SetOffset({0, 0});
    window.OnClickTab(1);
    Step();
    // Changed while another tab is showing, so the pass's tab has to work out its position afresh
    // when it is shown again.
    pass.level = 0;
    window.OnClickTab(0);
    Step(3);
    EXPECT_LT(list.offset().y, 10) << "back at the top for the first level";
    std::vector<const Node*> flags;
    Collect(window.node(), "passStart", flags);
    ASSERT_EQ(flags.size(), 11u);
    for (size_t level = 0; level < flags.size(); ++level)
        EXPECT_EQ(flags[level]->activeSelf(), level == 0) << level;
}

// The ring's track lists its steps but the last, which stands apart with its own claim once reached.
TEST_F(LimitedWindowsTest, TheRingsTrackShowsItsLastStepApartWithItsOwnClaim) {
    auto& window = static_cast<EventStaminaWindow&>(Open(WindowID::EventStamina));
    window.OnClickTab(2);
    Step();
    // A second controller for the same track. It sees the claim made through the window below,
    // since both go by the saved progress.
    const ProcessController track(ProcessType::EventStaminaGacha);
    const int count = static_cast<int>(track.Thresholds().size());
    ASSERT_GE(count, 2);
    std::vector<const Node*> listed;
    Collect(window.node(), "ringStep", listed);
    int shown = 0;
    // The window may hold more step rows than the track needs, so just the active ones are
    // counted. A track of five steps would list four.
    for (const Node* step : listed)
        shown += step->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, count - 1);
    EXPECT_FALSE(Find(window, "ringClaimLast").activeSelf());

    // Points equal to the last threshold are enough to reach it. The window does not learn of this
    // direct write until it is refreshed.
    Progress::data()->GetProgress(ProcessType::EventStaminaGacha).point = track.Thresholds().back();
    window.Refresh();
    ASSERT_TRUE(Find(window, "ringClaimLast").activeSelf());
    Press(window, "ringClaimLast");
    EXPECT_TRUE(track.IsClaimed(count - 1));
    EXPECT_FALSE(Find(window, "ringClaimLast").activeSelf());
}

} // namespace
} // namespace ostrabay

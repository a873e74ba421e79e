/*
 * Exercises the choice of lineup, both by taps on slots and grid cards in PickCommanderWindow and
 * through the Lineup helpers for exchanging teams and laying out grid sections. The second of two
 * taps starts a flight of cards; isSwapping holds meanwhile, and the saved lineup changes only
 * once the flight ends. Tests that swap therefore run the clock past TimeMove before reading the
 * result. Taps call the window's handlers directly, without pointer input.
 */
#include "commanders/lineup/PickCommanderWindow.h"

#include "app/Game.h"
#include "commanders/lineup/Lineup.h"
#include "commanders/lineup/UIHomeCommander.h"
#include "commanders/views/CommanderItemViews.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

class PickCommanderWindowTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        // Gives the game time to reach the home screen; the ASSERT below ends the test if it has
        // not.
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        // Teams are created only for commanders not yet owned, so none is made twice.
        for (const CommanderID id : {CommanderID::SwordB, CommanderID::ShieldA, CommanderID::SpearA, CommanderID::BowA,
                                     CommanderID::MageA, CommanderID::SpearB})
            if (!formation().IsOwnedThisCommander(id))
                formation().CreateNewTeam(id);
        // Limits the lineup to MaxSlot entries, which leaves commanders such as SpearB outside it
        // to trade with.
        formation().RecentPlayTeams().resize(Lineup::MaxSlot);
        log.TakeErrors();
    }
    Formation& formation() { return Progress::data()->formation(); }
    // Returns a copy, so a result stored before a swap stays a true snapshot. The Lineup before
    // the :: still names the helper scope, since functions are ignored in that lookup.
    std::vector<CommanderID> Lineup() { return Lineup::Commanders(formation()); }
    PickCommanderWindow& Open() {
        game->UI()->RequestOpenWindow(WindowID::PickCommander);
        Step();
        auto* window = game->UI()->GetWindow<PickCommanderWindow>(WindowID::PickCommander);
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    UISlotCommanderLong& Slot(PickCommanderWindow& window, int index) {
        return *window.node().FindDescendant("lineup" + std::to_string(index))->GetComponent<UISlotCommanderLong>();
    }
    // Finding the cell is a check in itself: a commander who is not in the grid fails the test
    // here.
    UIBaseItem& Cell(PickCommanderWindow& window, CommanderID id) {
        UIBaseItem* cell = window.node()
                               .FindDescendant("inventory")
                               ->RequireComponent<UIHeroInventory>()
                               .FindCell(BaseItem(RewardID::Commander, 1, static_cast<int>(id)));
        EXPECT_NE(cell, nullptr);
        return *cell;
    }
    // Reads the slot's team at the moment of the tap, so it matches whoever stands there after
    // earlier swaps.
    void Tap(UISlotCommanderLong& slot, PickCommanderWindow& window) { window.OnClickSlot(slot, slot.progressTeam()); }

    GameManager* game = nullptr;
};

TEST_F(PickCommanderWindowTest, ASlotAndAnOutsiderTradeAfterTheFlightAndTapsInFlightAreIgnored) {
    PickCommanderWindow& window = Open();
    const std::vector<CommanderID> before = Lineup();
    const CommanderID outsider = CommanderID::SpearB;
    // The trade below means nothing if the outsider already stands in the lineup.
    ASSERT_EQ(std::ranges::find(before, outsider), before.end());

    Tap(Slot(window, 1), window);
    window.OnClickInventory(Cell(window, outsider));
    ASSERT_TRUE(window.isSwapping());
    // Taps while the cards fly change nothing, nor the choices.
    Tap(Slot(window, 3), window);
    window.OnClickPreset(1);
    window.OnClickButtonClose();
    // Holds for two reasons: the tap on slot 3 and the preset were ignored, and the first swap is
    // not saved until its flight ends.
    EXPECT_EQ(Lineup(), before);
    EXPECT_EQ(formation().PlayTeamsSelect(), 0);
    EXPECT_TRUE(window.IsOpen());

    // The extra 0.2 seconds carry the clock safely beyond the end of the flight.
    RunFor(PickCommanderWindow::TimeMove + 0.2);
    EXPECT_FALSE(window.isSwapping());
    std::vector<CommanderID> expected = before;
    expected[1] = outsider;
    EXPECT_EQ(Lineup(), expected);
    // The commander who left is in the grid; both cards show again.
    Cell(window, before[1]);
    // The slot's card must be active again after the flight, and both halves of the choice cleared
    // for the next swap.
    EXPECT_TRUE(Slot(window, 1).commanderCard().node().activeSelf());
    EXPECT_EQ(window.slotSelect(), nullptr);
    EXPECT_FALSE(window.inventorySelected());
}

TEST_F(PickCommanderWindowTest, TwoSlotsTradePlacesAndASecondTapOrAFilterClearsTheChoice) {
    PickCommanderWindow& window = Open();
    const std::vector<CommanderID> before = Lineup();
    // The first tap chooses the slot and the second, on the same slot, takes the choice back.
    Tap(Slot(window, 0), window);
    Tap(Slot(window, 0), window);
    EXPECT_EQ(window.slotSelect(), nullptr);
    // A choice made before the grid changed is dropped with it.
    Tap(Slot(window, 2), window);
    // Slot 2 is still chosen when the filter changes, so the grid change alone must clear it.
    window.OnClassSelected(ClassCommander::Spear);
    EXPECT_EQ(window.slotSelect(), nullptr);
    window.OnClassSelected(ClassCommander::All);

    // Both taps are on slots here, so two members trade places and nobody enters or leaves the
    // lineup.
    Tap(Slot(window, 0), window);
    Tap(Slot(window, 4), window);
    RunFor(PickCommanderWindow::TimeMove + 0.2);
    std::vector<CommanderID> expected = before;
    std::swap(expected[0], expected[4]);
    EXPECT_EQ(Lineup(), expected);
}

TEST_F(PickCommanderWindowTest, TheLastCommanderCannotBeChosenAndAShortLineupCannotClose) {
    // Shortened before the window opens, so that it starts with a single commander in slot 0.
    formation().RecentPlayTeams().resize(1);
    PickCommanderWindow& window = Open();
    Tap(Slot(window, 0), window);
    EXPECT_EQ(window.slotSelect(), nullptr);
    window.OnClickButtonClose();
    EXPECT_TRUE(window.IsOpen());
}

TEST_F(PickCommanderWindowTest, AnExchangeKeepsTheLengthAndRefusesWhatIsNotThere) {
    Formation& formation = this->formation();
    const int a = formation.GetTeam(CommanderID::SwordA)->ID();
    const int b = formation.GetTeam(CommanderID::SwordB)->ID();
    const int c = formation.GetTeam(CommanderID::BowA)->ID();
    // Both slot and other are team ids, not positions in the lineup.
    struct Case {
        int slot, other;
        std::vector<int> after;
        bool done;
    };
    // From {a, b}: trading a for the outsider c gives {c, b}, and a with b gives {b, a}. Nothing
    // changes when the first id is not in the lineup, when both are the same, or when 999 names no
    // team.
    for (const Case& each : {Case{a, c, {c, b}, true}, Case{a, b, {b, a}, true}, Case{c, a, {a, b}, false},
                             Case{a, a, {a, b}, false}, Case{a, 999, {a, b}, false}}) {
        // Reset for every case, because a successful exchange changes the list in place.
        formation.RecentPlayTeams() = {a, b};
        EXPECT_EQ(Lineup::Exchange(formation, each.slot, each.other), each.done) << each.slot << " " << each.other;
        EXPECT_EQ(formation.RecentPlayTeams(), each.after) << each.slot << " " << each.other;
    }
}

TEST_F(PickCommanderWindowTest, SectionsArePaddedToFullRowsAndAnEmptyOneKeepsARowOnlyWhenAsked) {
    const std::vector<BaseItem> six(6, BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::BowA)));
    struct Case {
        size_t items;
        bool keepEmptyRow;
        size_t rows; // the header included
    };
    // Five items fill one row, so with the header there are 2. Six need a second row, making 3. No
    // items give the header alone, or the header and one blank row when asked.
    for (const Case& each : {Case{0, true, 2}, Case{0, false, 1}, Case{5, false, 2}, Case{6, false, 3}}) {
        const std::vector<BaseItem> items(six.begin(), six.begin() + static_cast<long>(each.items));
        const std::vector<HeroInventoryData> rows = Lineup::Section("title", items, true, each.keepEmptyRow);
        ASSERT_EQ(rows.size(), each.rows) << each.items;
        EXPECT_EQ(rows[0].Title, "title");
        for (size_t row = 1; row < rows.size(); ++row) {
            // Holds for the last row too: with six items it has one item and is padded to full
            // width.
            EXPECT_EQ(rows[row].Items.size(), size_t{Lineup::CellsPerRow});
            // The flag passed to Section marks every cell of a row, padding included.
            EXPECT_EQ(rows[row].BlackItems, std::vector<bool>(Lineup::CellsPerRow, true));
        }
    }
    // On the home page the lineup is not listed among the undeployed.
    auto* home = game->UI()->GetWindow(WindowID::Home)->node().FindDescendant("page1")->GetComponent<UIHomeCommander>();
    ASSERT_NE(home, nullptr);
    const std::vector<CommanderID> lineup = Lineup();
    for (const HeroInventoryData& row : home->GetHeroUnDeployed())
        for (const std::optional<BaseItem>& item : row.Items)
            if (item)
                EXPECT_EQ(std::ranges::find(lineup, static_cast<CommanderID>(item->Id)), lineup.end());
}

} // namespace
} // namespace ostrabay

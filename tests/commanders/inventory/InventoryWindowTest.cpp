/*
 * Opens the inventory window from the home menu and by request, and follows its selected page and
 * grid as the save changes. Rewards are granted while the window is closed, so each reopening has
 * to rebuild the grid from the save. References to the window and its grid are kept across closing
 * and reopening.
 */
#include "commanders/inventory/InventoryWindow.h"

#include "app/Game.h"
#include "data/Constant.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "fixtures/HomeGameTest.h"
#include "state/flow/GameManager.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrabay {
namespace {

class InventoryWindowTest : public HomeGameTest {
protected:
    InventoryWindow& Open() {
        game->UI()->RequestOpenWindow(WindowID::Inventory);
        Step();
        auto* window = game->UI()->GetWindow<InventoryWindow>(WindowID::Inventory);
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    void Close() {
        game->UI()->RequestHideWindow(WindowID::Inventory);
        Step();
    }
    // With OSTRABAY_GALLERY_DIR set, the frame is kept there to be looked at.
    void Shot(const std::string& name) {
        // Half a second is run whether or not a picture is saved, so the test takes the same
        // course both ways.
        RunFor(0.5);
        if (const char* folder = std::getenv("OSTRABAY_GALLERY_DIR"))
            OffscreenDisplay::SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
};

TEST_F(InventoryWindowTest, TheMainMenuOpensItAndItKeepsItsPageRebuiltFromTheSave) {
    game->UI()
        ->GetWindow(WindowID::Home)
        ->node()
        .FindDescendant("buttonInventory")
        ->RequireComponent<Button>()
        .onClick();
    Step();
    auto* window = game->UI()->GetWindow<InventoryWindow>(WindowID::Inventory);
    ASSERT_TRUE(window && window->IsOpen());
    Close();

    // Eleven kinds of cards make three rows, the last with one card.
    for (int index = 0; index < 11; ++index)
        GameUtils::EarnData(
            BaseItem(RewardID::CommanderCard, 1 + index, static_cast<int>(Constant::CommanderUnlock[index])), "test",
            false);
    InventoryWindow& inventory = Open();
    EXPECT_EQ(inventory.tabSelected(), InventoryTabType::Commander);
    const UIInventory& grid = inventory.node().FindDescendant("inventory")->RequireComponent<UIInventory>();
    // At least eleven, since the starting save may hold cards of other kinds.
    EXPECT_GE(grid.datas().size(), 11u);
    // Rounds up to rows of five: 11 cards give (11 + 4) / 5 = 3, and 10 would give 2.
    EXPECT_EQ(grid.GetNumberOfCells(), (static_cast<int>(grid.datas().size()) + 4) / 5);
    Shot("Inventory_cards");

    inventory.node().FindDescendant("buttonConsumables")->RequireComponent<UIBaseButton>().HandleOnClick();
    EXPECT_EQ(inventory.tabSelected(), InventoryTabType::Consumables);
    // The same grid now holds the consumables, so the earlier reference reads the new page.
    for (const BaseItem& item : grid.datas())
        EXPECT_NE(item.Type, RewardID::Coin) << "the top bar shows coins";
    Close();
    // Granted between Close and Open, so a list kept from the last showing would lack the candy.
    GameUtils::EarnData(BaseItem(RewardID::ChristmasCandy, 4), "test", false);
    Open();
    EXPECT_EQ(inventory.tabSelected(), InventoryTabType::Consumables) << "the page stays";
    EXPECT_TRUE(std::ranges::any_of(grid.datas(), [](const BaseItem& item) {
        return item.Type == RewardID::ChristmasCandy && item.Amount == 4;
    })) << "rebuilt from the save";
    Shot("Inventory_items");
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay

/*
 * Starts the whole game, lets it reach home and checks the two places where energy is shown: the
 * purchase window and the bar with its countdown. Each test changes the saved progress or the hub,
 * then reads label texts and button visibility back from the node tree by id. The fixture has to
 * arrive in home first, because the window manager and the hub are both reached through the
 * running GameManager. Logged errors are taken out after the start and again at the end of each
 * test.
 */
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "data/items/BaseItem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "state/energy/UIEnergy.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ShopProgress.h"
#include "state/wallet/Wallet.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/Window.h"

#include <memory>
#include <string>

namespace ostrabay {
namespace {

class EnergyWindowsTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        // Four seconds outlast the splash, so the home scene is up when the assertion below looks
        // for it.
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        log.TakeErrors();
        // Without ads a purchase by video is granted at once.
        Progress::data()->shop().isAdsRemoved = true;
    }

    // A node that is not found gives a text with its id in it, so a failed comparison names the
    // label instead of only showing a wrong value.
    std::string TextOf(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found ? found->RequireComponent<Label>().text() : "(missing " + id + ")";
    }
    // A node that is not found also counts as hidden. A test that expects a button to be hidden
    // should therefore see the same id shown at another moment, as the new day does below.
    bool IsShown(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found && found->activeInHierarchy();
    }
    Window& OpenPurchase() {
        game->UI()->RequestOpenWindow(WindowID::BuyEnergyWindow);
        // The request is answered during a frame, so one step passes before the window is fetched.
        Step();
        Window* window = game->UI()->GetWindow(WindowID::BuyEnergyWindow);
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }

    GameManager* game = nullptr;
};

TEST_F(EnergyWindowsTest, ThePurchaseShowsTodaysLimitsAndRefreshesAtANewDay) {
    Window& window = OpenPurchase();
    EXPECT_EQ(TextOf(window.node(), "textAmountAds"), "x5");
    EXPECT_EQ(TextOf(window.node(), "textAmountGem"), "x20");
    EXPECT_EQ(TextOf(window.node(), "textBuyGem"), "100");
    EXPECT_EQ(TextOf(window.node(), "textLimitAds"), "5/5");

    // Four of the five daily purchases are marked as used, so the single click is the fifth. The
    // label shows what remains: 5 - 5 gives "0/5", and the button goes away.
    Progress::data()->inventory().SetLimitBuyEnergyByAds(4);
    window.node().FindDescendant("buttonBuyAds")->RequireComponent<UIBaseButton>().HandleOnClick();
    EXPECT_EQ(TextOf(window.node(), "textLimitAds"), "0/5");
    EXPECT_FALSE(IsShown(window.node(), "buttonBuyAds"));

    // No frame runs between the new day and the checks, so the open window has to refresh within
    // this call.
    game->Controller()->BuyEnergy.NewDay();
    EXPECT_EQ(TextOf(window.node(), "textLimitAds"), "5/5");
    EXPECT_TRUE(IsShown(window.node(), "buttonBuyAds"));
    log.TakeErrors();
}

TEST_F(EnergyWindowsTest, ThePurchaseUsesTheHubOfTheProgressInUse) {
    int menuRefreshes = 0;
    EventDispatcher::RegisterListener(EventID::RefreshMainMenu,
                                      Callback<const std::any&>::Unowned([&](const std::any&) { ++menuRefreshes; }));
    // The copy has a day mark of 0, which counts as a day long over. The hub built by the reload
    // therefore rolls the day before Reload returns, and the mark is above 0 again.
    auto reloaded = std::make_shared<ProgressData>(*Progress::data());
    reloaded->timeRefreshNewDay = 0;
    game->Reload(reloaded);
    EXPECT_GT(Progress::data()->timeRefreshNewDay, 0) << "the new hub rolls the day at once";
    // The roll may already have refreshed the menu, so the count so far is the base and only the
    // delayed refresh is measured.
    const int byTheRoll = menuRefreshes;
    // The checks at 1.5 and 2.5 seconds enclose the two second delay from both sides.
    RunFor(1.5);
    EXPECT_EQ(menuRefreshes, byTheRoll);
    RunFor(1);
    EXPECT_EQ(menuRefreshes, byTheRoll + 1) << "the main menu is told two seconds after a reload";
    Progress::data()->shop().isAdsRemoved = true;
    // Two of five used leaves "3/5". The window must read this from the reloaded progress, and the
    // new day of the replaced hub must still reach it.
    Progress::data()->inventory().SetLimitBuyEnergyByAds(2);
    Window& window = OpenPurchase();
    EXPECT_EQ(TextOf(window.node(), "textLimitAds"), "3/5");
    game->Controller()->BuyEnergy.NewDay();
    EXPECT_EQ(TextOf(window.node(), "textLimitAds"), "5/5");
    log.TakeErrors();
}

TEST_F(EnergyWindowsTest, TheWidgetCountsDownToTheNextPointInPaddedSecondsAndShowsNothingWhenFull) {
    // One account row with a cap of 30 makes the expected texts independent of the packaged
    // tables.
    Progress::config()->Account().account = {AccountData{0, 100, 30}};
    Node& widget = Build(R"(<canvas><energy id="bar"/></canvas>)");
    Step();
    UIEnergy& energy = widget.FindDescendant("bar")->RequireComponent<UIEnergy>();
    const int cap = energy.maxEnergy();
    ASSERT_EQ(cap, 30);
    EXPECT_EQ(TextOf(widget, "textQuantity"), std::to_string(cap) + "/" + std::to_string(cap));
    EXPECT_EQ(TextOf(widget, "textTime"), "") << "a full bar waits for nothing";

    // Spending 5 from a full bar of 30 leaves "25/30" and starts the countdown.
    GameUtils::SpentData(BaseItem(RewardID::Energy, 5), "test");
    RunFor(2.5);
    EXPECT_EQ(TextOf(widget, "textQuantity"), std::to_string(cap - 5) + "/" + std::to_string(cap));
    EXPECT_EQ(TextOf(widget, "textTime"), "5:57");
    RunFor(50);
    // 308 seconds are 5 minutes and 8 seconds. Without padding this would read "5:8", which the
    // earlier "5:57" could not reveal.
    EXPECT_EQ(TextOf(widget, "textTime"), "5:08") << "the seconds keep two digits";
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay

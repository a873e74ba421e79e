/*
 * Checks the windows and overlays that appear over the home screen: toasts, yes and no questions,
 * tooltips, rewards, rules, unlocked features, choice boxes and purchases. The fixture starts the
 * game, and static helpers find nodes, read texts and press buttons in a given window. Opening and
 * closing are requests that take effect with a step, so most tests alternate between the two. A
 * theme shared by many tests is the difference between a real opening, which takes new data, and
 * an uncovering, which must keep what was there.
 */
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/home/RuleConfigAsset.h"
#include "data/ids/CommanderID.h"
#include "data/setup/GameSetup.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "home/noti/NotiWindow.h"
#include "home/popups/BuyItemWindow.h"
#include "home/popups/RewardWindow.h"
#include "home/popups/RulePopups.h"
#include "home/popups/UnlockHeroWindow.h"
#include "home/popups/UnlockedFeatureWindow.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "support/EngineTest.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/toast/UINotification.h"

#include <string>
#include <vector>

namespace ostrabay {
namespace {

using testing::ElementsAre;

class PopupsTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        ui = game->UI();
        log.TakeErrors();
    }

    // Throws on a missing node, so a wrong id ends the test with its name. Without that, a check
    // that something is hidden would pass for a node that does not exist.
    static Node& Find(const Window& window, std::string_view id) {
        Node* found = window.node().FindDescendant(id);
        if (!found)
            throw std::runtime_error("no " + std::string(id));
        return *found;
    }
    static std::string TextOf(const Window& window, std::string_view id) {
        return Find(window, id).RequireComponent<Label>().text();
    }
    static bool IsShown(const Window& window, std::string_view id) { return Find(window, id).activeInHierarchy(); }
    // Makes no step, unlike the key helper below, so a test can look at the state straight after
    // the handler returns.
    static void Press(const Window& window, std::string_view id) {
        Find(window, id).RequireComponent<Button>().onClick();
    }
    // Press and release come in separate frames, so the key is up again before the next one is
    // sent.
    void PressKey(KeyCode key) {
        Shared<Input>().Queue({.type = InputEvent::Type::KeyDown, .key = key});
        Step();
        Shared<Input>().Queue({.type = InputEvent::Type::KeyUp, .key = key});
        Step();
    }
    // Covers the window with a screen and closes that screen again.
    void CoverAndUncover() {
        ui->RequestOpenWindow(WindowID::CampaignWindow);
        // The covering has to happen in a frame of its own; the hide request that follows is for a
        // screen that is already open.
        Step();
        ui->RequestHideWindow(WindowID::CampaignWindow);
        Step();
    }

    GameManager* game = nullptr;
    UIManager* ui = nullptr;
};

// Two toasts in the same frame leave one entry, showing the second text.
TEST_F(PopupsTest, ANewToastReplacesTheOneOnScreenAndEachGoesByItself) {
    NotiWindow* noti = Shortcut::Noti();
    ASSERT_TRUE(noti);
    Shared<UIServices>().ShowNotification("The tide is out.");
    Shared<UIServices>().ShowNotification("Raiders sighted!");
    ASSERT_EQ(noti->notifications().size(), 1u);
    const UINotification& toast = *noti->notifications().front();
    EXPECT_TRUE(toast.node().activeInHierarchy());
    EXPECT_EQ(toast.node().FindDescendant("toastText")->RequireComponent<Label>().text(), "Raiders sighted!");
    // Just past the display time, after which the toast has to vanish without any call.
    RunFor(UINotification::ShowSeconds + 0.1);
    EXPECT_FALSE(toast.node().activeInHierarchy());
}

TEST_F(PopupsTest, EitherAnswerHidesTheQuestionAndTheBackgroundBeforeItsCallback) {
    NotiWindow& noti = *Shortcut::Noti();
    std::vector<std::string> seen;
    Object owner;
    // Builds a callback that notes its answer and adds " shown" if the question or the background
    // is still visible when it runs. The plain "yes" and "no" expected at the end therefore prove
    // the order: hide first, then call.
    const auto note = [&](std::string answer) {
        return Callback<>(&owner, [&, answer] {
            seen.push_back(answer + (IsShown(noti, "notiYesNo") || IsShown(noti, "notiBackground") ? " shown" : ""));
        });
    };
    noti.ShowNotiYesNo("Leave?", note("yes"), note("no"));
    EXPECT_TRUE(IsShown(noti, "notiYesNo"));
    EXPECT_TRUE(IsShown(noti, "notiBackground"));
    EXPECT_EQ(TextOf(noti, "notiYesNoText"), "Leave?");
    Press(noti, "notiYesNoYes");
    noti.ShowNotiYesNo("Leave?", note("yes"), note("no"));
    Press(noti, "notiYesNoNo");
    // Both callbacks are empty here. The question has to close all the same, and nothing is added
    // to the list.
    noti.ShowNotiYesNo("Leave?", {}, {});
    Press(noti, "notiYesNoNo");
    EXPECT_FALSE(IsShown(noti, "notiYesNo"));
    EXPECT_FALSE(IsShown(noti, "notiBackground"));
    EXPECT_THAT(seen, ElementsAre("yes", "no"));
}

// The same key is pressed in a normal and in a debug run: F4 brings up the busy sign and F5 takes
// it away, but only in the second.
TEST_F(PopupsTest, TheSpinnerKeysAnswerOnlyInADebugRun) {
    PressKey(KeyCode::F4);
    EXPECT_FALSE(IsShown(*Shortcut::Noti(), "notiBusy"));

    RestartEngine(1, true);
    // The restart ends the game started before, so it has to be started again and the pointers to
    // the manager and its UI fetched anew.
    SetUp();
    PressKey(KeyCode::F4);
    EXPECT_TRUE(IsShown(*Shortcut::Noti(), "notiBusy"));
    PressKey(KeyCode::F5);
    EXPECT_FALSE(IsShown(*Shortcut::Noti(), "notiBusy"));
}

// Three layers are stacked: the campaign window, the reward tooltip and the item tooltip. Each
// press of Escape may close just one of them, from the top down, so the window is still open after
// the second press.
TEST_F(PopupsTest, BackClosesTheTooltipsOnTopBeforeTheWindowUnderThem) {
    NotiWindow& noti = *Shortcut::Noti();
    ui->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    const BaseItem gems(RewardID::Gem, 5, 0);
    noti.ShowToolTipReward(Vec3(0), gems, "");
    noti.ShowToolTip(Vec3(0), gems);
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(IsShown(noti, "notiToolTip"));
    EXPECT_TRUE(IsShown(noti, "notiToolTipReward"));
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(IsShown(noti, "notiToolTipReward"));
    EXPECT_TRUE(ui->GetWindow(WindowID::CampaignWindow)->IsOpen());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(ui->GetWindow(WindowID::CampaignWindow)->IsOpen());
}

// Uses a point in the middle of the screen as the slot's bottom edge, so there is room for the
// tooltip below it.
TEST_F(PopupsTest, AnItemsTooltipHangsBelowItsSlotAndACommandersCardsSayWhose) {
    NotiWindow& noti = *Shortcut::Noti();
    const Vec3 slotBottom = noti.node().position(); // the middle of the screen
    noti.ShowToolTip(slotBottom, BaseItem(RewardID::CommanderCard, 5, static_cast<int>(CommanderID::SwordA)));
    Step();
    const Node& title = Find(noti, "notiToolTipTitle");
    EXPECT_THAT(title.RequireComponent<Label>().text(),
                testing::HasSubstr(TermHelper::CommanderName(CommanderID::SwordA)));
    // World y grows upwards and corner 1 is a top corner, so the title's upper edge must not lie
    // above the slot's lower edge.
    EXPECT_LE(title.RequireComponent<RectTransform>().worldCorners()[1].y, slotBottom.y)
        << "the tooltip covers the slot it speaks of";
}

// First the layout for several counts, then the list that the popup works on: it changes a copy,
// and that copy is what the close callback receives.
TEST_F(PopupsTest, TheRewardPopupLaysOutByCountAndClosesWithItsOwnCopy) {
    auto& window = *dynamic_cast<RewardWindow*>(ui->rewardWindow());
    struct Case {
        int count;
        bool row;
        float scrolled;
    };
    // The counts sit on both sides of the two limits. Four rewards still make a row and five need
    // the scroll view; eight leave the scroll position at 0, while nine start at 0.5.
    for (const Case& c : {Case{4, true, 0}, Case{5, false, 0}, Case{8, false, 0}, Case{9, false, 0.5f}}) {
        std::vector<BaseItem> items(c.count, BaseItem(RewardID::Coin, 100));
        window.ShowRewards(items);
        Step();
        ASSERT_TRUE(window.IsOpen()) << c.count;
        EXPECT_EQ(IsShown(window, "rewardLess"), c.row) << c.count;
        EXPECT_EQ(IsShown(window, "rewardScroll"), !c.row) << c.count;
        if (!c.row)
            EXPECT_FLOAT_EQ(Find(window, "rewardScroll").RequireComponent<ScrollView>().normalizedPosition().y,
                            c.scrolled)
                << c.count;
        // Closes before the next count, so each case is a fresh opening.
        window.OnClickButtonClose();
        Step();
    }

    const std::vector<BaseItem> given = {BaseItem(RewardID::Gear, 1, 74103), BaseItem(RewardID::Gem, 30)};
    std::vector<BaseItem> closedWith;
    // The popup sets the gear's id to 0 in its own list. The caller's list keeps 74103, and the
    // callback shows the 0.
    window.ShowRewards(given, [&](const std::vector<BaseItem>& items) { closedWith = items; });
    Step();
    EXPECT_EQ(window.rewards()[0].Id, 0) << "a gear here opens the plain tooltip";
    EXPECT_EQ(given[0].Id, 74103);
    window.OnClickButtonClose();
    Step();
    EXPECT_FALSE(window.IsOpen());
    ASSERT_EQ(closedWith.size(), 2u);
    EXPECT_EQ(closedWith[0].Id, 0);
}

// With three pages the index runs from 0 to 2: the left arrow is missing on the first page, the
// right one on the last, and page 1 has both.
TEST_F(PopupsTest, RulePagesWrapTheirArrowsAndSurviveBeingCovered) {
    // Edits the loaded rule in place, before the window opens and reads it.
    RuleConfig& rule = Progress::config()->Rule().GetRule(RuleType::VipShop);
    rule.amount = 3;
    rule.ruleTitle = "info/rule";
    rule.ruleDescription = "info/rule";
    ui->RequestOpenWindow(WindowID::Rule, RuleType::VipShop);
    Step();
    auto& window = *ui->GetWindow<RuleWindow>(WindowID::Rule);
    EXPECT_FALSE(IsShown(window, "ruleLeft"));
    EXPECT_TRUE(IsShown(window, "ruleRight"));
    window.OnClickRight();
    window.OnClickRight();
    EXPECT_EQ(window.index(), 2);
    EXPECT_FALSE(IsShown(window, "ruleRight"));
    window.OnClickLeft();
    EXPECT_EQ(window.index(), 1);
    // Page 1 is neither the first nor the last, so a window that started over when uncovered would
    // show it in the index and in the left arrow.
    CoverAndUncover();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.index(), 1);
    EXPECT_TRUE(IsShown(window, "ruleLeft"));
    EXPECT_TRUE(IsShown(window, "ruleRight"));

    // Without a config there are no pages, and the title is the plain one.
    window.OnClickButtonClose();
    Step();
    // Removes the entry before the window asks for it, so the case does not depend on what the
    // loaded config holds.
    Progress::config()->Rule().rulesItem.erase(RuleType::EventChristmas);
    ui->RequestOpenWindow(WindowID::Rule, RuleType::EventChristmas);
    Step();
    EXPECT_EQ(TextOf(window, "ruleTitle"), "Rules");
    EXPECT_FALSE(IsShown(window, "ruleLeft"));
    EXPECT_FALSE(IsShown(window, "ruleRight"));
    EXPECT_FALSE(IsShown(window, "ruleDot"));
}

// The queue is shared with the game. A real opening takes the first feature off it; an uncovering
// must neither take another nor change the text.
TEST_F(PopupsTest, EachRealOpeningAnnouncesOneQueuedFeatureAndUncoveringKeepsIt) {
    std::vector<FeatureType>& queue = Shared<GameSetup>().features;
    queue = {FeatureType::DailyLogin, FeatureType::IdleReward};
    ui->RequestOpenWindow(WindowID::UnlockedFeature, UnlockedFeatureWindow::Announce{});
    Step();
    auto& window = *ui->GetWindow<UnlockedFeatureWindow>(WindowID::UnlockedFeature);
    EXPECT_EQ(window.shown(), FeatureType::DailyLogin);
    // The feature on display has already left the queue, so closing the window has nothing more to
    // remove.
    EXPECT_THAT(queue, ElementsAre(FeatureType::IdleReward));
    const std::string text = TextOf(window, "unlockText");
    EXPECT_NE(text.find("Daily Login"), std::string::npos) << text;
    CoverAndUncover();
    EXPECT_EQ(window.shown(), FeatureType::DailyLogin);
    EXPECT_EQ(TextOf(window, "unlockText"), text);
    EXPECT_THAT(queue, ElementsAre(FeatureType::IdleReward));
    window.OnClickButtonClose();
    Step();
    // A new request with the same parameter moves on to the second feature and leaves the queue
    // empty.
    ui->RequestOpenWindow(WindowID::UnlockedFeature, UnlockedFeatureWindow::Announce{});
    Step();
    EXPECT_EQ(window.shown(), FeatureType::IdleReward);
    EXPECT_TRUE(queue.empty());
}

// Nobody asks for the feature window here: the home screen opens it by itself when it comes back,
// and again after each closing, until the queue is empty.
TEST_F(PopupsTest, TheHomeScreenShowsEveryQueuedUnlockOneAfterAnother) {
    Shared<GameSetup>().features = {FeatureType::DailyLogin, FeatureType::IdleReward};
    ui->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    ui->RequestHideWindow(WindowID::CampaignWindow);
    // Several steps, because the home screen first has to return and then open the next window.
    // The closings below wait in the same way.
    Step(3);
    auto& window = *ui->GetWindow<UnlockedFeatureWindow>(WindowID::UnlockedFeature);
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.shown(), FeatureType::DailyLogin);
    window.OnClickButtonClose();
    Step(3);
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.shown(), FeatureType::IdleReward);
    window.OnClickButtonClose();
    Step(3);
    EXPECT_FALSE(window.IsOpen());
}

// The box with id 2 starts on its first option, 20000 coins. Picking the second, 300 gems, has to
// outlast the cover.
TEST_F(PopupsTest, AChoiceBoxKeepsItsChoiceAndItsBoxWhenUncovered) {
    ui->RequestOpenWindow(WindowID::ItemSelect, BaseItem(RewardID::ItemSelect, 1, 2));
    Step();
    auto& window = *ui->GetWindow<ItemSelectWindow>(WindowID::ItemSelect);
    auto& options = Find(window, "itemSelectOptions").RequireComponent<UIListBaseItem>();
    // Checked before slot 1 is used below.
    ASSERT_GE(options.slots().size(), 3u);
    EXPECT_EQ(TextOf(window, "itemSelectName"), TermHelper::GetName(BaseItem(RewardID::Coin, 20000)));
    options.slots()[1]->node().RequireComponent<Button>().onClick();
    EXPECT_TRUE(window.needSave());
    const std::string chosen = TextOf(window, "itemSelectName");
    EXPECT_EQ(chosen, TermHelper::GetName(BaseItem(RewardID::Gem, 300)));
    CoverAndUncover();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(TextOf(window, "itemSelectName"), chosen);
}

// Opens the second tab of the login window, where the milestone chests are, and taps one of them.
TEST_F(PopupsTest, AMilestoneChestsTipHangsBelowTheChest) {
    ui->RequestOpenWindow(WindowID::DailyLogin);
    Step(2);
    const Window& login = *ui->GetWindow(WindowID::DailyLogin);
    Press(login, "loginTab2");
    Step();
    const Node& chest = Find(login, "chest2_4");
    chest.RequireComponent<Button>().onClick();
    Step();
    const NotiWindow& noti = *Shortcut::Noti();
    ASSERT_TRUE(IsShown(noti, "notiToolTipReward"));
    const float chestBottom = chest.RequireComponent<RectTransform>().worldBottomCentre().y;
    // Compares the top of the tip's title with the bottom edge of the chest; the tip may touch the
    // chest but not lie over it.
    EXPECT_LE(Find(noti, "notiToolTipRewardTitle").RequireComponent<RectTransform>().worldCorners()[1].y, chestBottom)
        << "the tip covers the chest it speaks of";
}

// The seventh login day pays a choice box: its slot shows the reward chosen so far, a tap opens the choice over the
// login window, and the slot follows a new choice once the choice closes.
TEST_F(PopupsTest, AChoiceBoxInARewardSlotShowsItsChoiceAndOpensItOverItsWindow) {
    ui->RequestOpenWindow(WindowID::DailyLogin);
    Step(2);
    const Window& login = *ui->GetWindow(WindowID::DailyLogin);
    UIBaseItem* box = nullptr;
    // The slot is recognised by the type of its item and not by its place, so the test does not
    // depend on the order of the days. Slots without data are passed over.
    for (UIBaseItem* slot : login.node().GetComponentsInChildren<UIBaseItem>())
        if (slot->data() && slot->data()->Type == RewardID::ItemSelect)
            box = slot;
    ASSERT_TRUE(box);
    // Asks the slot for its current item at each call, as a new choice may put another item into
    // it.
    const auto amountOf = [](const UIBaseItem& slot) {
        return slot.currentItem()->node().FindDescendant("itemAmount")->RequireComponent<Label>().text();
    };
    EXPECT_EQ(amountOf(*box), "10K");
    box->node().RequireComponent<Button>().onClick();
    Step(2);
    auto& choice = *ui->GetWindow<ItemSelectWindow>(WindowID::ItemSelect);
    ASSERT_TRUE(choice.IsOpen());
    // A later sibling is drawn over an earlier one, so the larger index puts the choice in front
    // of the login window.
    EXPECT_GT(choice.node().siblingIndex(), login.node().siblingIndex());
    Find(choice, "itemSelectOptions")
        .RequireComponent<UIListBaseItem>()
        .slots()[1]
        ->node()
        .RequireComponent<Button>()
        .onClick();
    Press(choice, "buttonClose");
    // Closing the choice and redrawing the slot below may take more than one frame. The second
    // option then replaces the 10K with 100.
    Step(3);
    EXPECT_FALSE(choice.IsOpen());
    EXPECT_EQ(amountOf(*box), "100");
}

// The title, the description and the second reward are all read after the cover, so the window
// must have kept its data and not just its open state.
TEST_F(PopupsTest, ARewardPreviewKeepsItsContentWhenUncovered) {
    int closed = 0;
    Object owner;
    ui->RequestOpenWindow(WindowID::RewardInfo,
                          RewardInfoData{.rewards = {BaseItem(RewardID::Gem, 300), BaseItem(RewardID::Coin, 500)},
                                         .title = "Tower gift",
                                         .description = "Climb one more floor.",
                                         .onClose = Callback<>(&owner, [&] { ++closed; })});
    Step();
    auto& window = *ui->GetWindow<Window>(WindowID::RewardInfo);
    auto& list = Find(window, "rewardInfoList").RequireComponent<UIListBaseItem>();
    CoverAndUncover();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(TextOf(window, "rewardInfoTitle"), "Tower gift");
    EXPECT_EQ(TextOf(window, "rewardInfoDesc"), "Climb one more floor.");
    ASSERT_GE(list.slots().size(), 2u);
    ASSERT_TRUE(list.slots()[1]->data());
    EXPECT_EQ(list.slots()[1]->data()->Amount, 500);
    // Every hide runs the caller's close callback, the cover's as well.
    const int beforeClose = closed;
    Press(window, "rewardInfoOk");
    Step();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(closed, beforeClose + 1);
}

// Buying closes the window too, but must not run the close callback. Two rounds therefore leave
// two entries; a "close" after "buy" would make a third.
TEST_F(PopupsTest, APurchaseConfirmationRunsTheAnswerThatWasGivenOnly) {
    auto& window = *dynamic_cast<BuyItemWindow*>(ui->buyItem());
    std::vector<std::string> seen;
    Object owner;
    // Builds new data for each round, as the window is given its callbacks afresh every time.
    const auto offer = [&] {
        return BuyItemData{.itemReward = BaseItem(RewardID::Energy, 10),
                           .itemSpent = BaseItem(RewardID::Gem, 50),
                           .onBuyItem = Callback<>(&owner, [&] { seen.push_back("buy"); }),
                           .onClose = Callback<>(&owner, [&] { seen.push_back("close"); })};
    };
    window.SetData(offer());
    Step();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(TextOf(window, "buyPrice"), "50");
    EXPECT_EQ(TextOf(window, "buyTitle"), "Confirm purchase");
    Press(window, "buyOk");
    Step();
    EXPECT_FALSE(window.IsOpen());
    window.SetData(offer());
    Step();
    window.OnClickButtonClose();
    Step();
    EXPECT_THAT(seen, ElementsAre("buy", "close"));
}

// One grant holds a commander and gems. The commander window comes first, and the reward popup
// waits until it is closed.
TEST_F(PopupsTest, ANewCommanderIsPresentedOnceBeforeTheRewardsOfItsGrant) {
    GameUtils::EarnData(
        {BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordB)), BaseItem(RewardID::Gem, 30)}, "test",
        true);
    Step();
    auto& hero = *ui->GetWindow<UnlockHeroWindow>(WindowID::UnlockCommander);
    ASSERT_TRUE(hero.IsOpen());
    EXPECT_EQ(hero.shown(), CommanderID::SwordB);
    auto& rewards = *dynamic_cast<RewardWindow*>(ui->rewardWindow());
    // Still closed at this point: opening both at once would put the rewards in competition with
    // the commander.
    EXPECT_FALSE(rewards.IsOpen());
    hero.OnClickButtonClose();
    Step();
    ASSERT_TRUE(rewards.IsOpen());
    rewards.OnClickButtonClose();
    Step();
    // Its close callback has done its work: a later showing of the window leads to no second reward popup.
    ui->RequestOpenWindow(WindowID::UnlockCommander);
    Step();
    // This showing came without a grant, so the close callback of the first one must be gone by
    // now; if it were kept, the reward popup would open a second time.
    hero.OnClickButtonClose();
    Step();
    EXPECT_FALSE(rewards.IsOpen());
}

} // namespace
} // namespace ostrabay

/*
 * Follows the newbie event from its locked state to its end, on a clock that the tests move by
 * hand. The event starts at the first check after the feature is unlocked, and later checks open
 * further login days by comparing the clock with the saved record. Tests therefore change `now` or
 * the record first and then call a check or a refresh, since time alone opens no day. The rest
 * covers claims, the commander on show, the window's buttons and the flag that the summons read.
 */
#include "events/newbie/EventNewbieController.h"

#include "commanders/commander/CommanderController.h"
#include "data/config/GameConfig.h"
#include "data/events/LoginRewardConfigAsset.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "events/newbie/EventNewbieWindow.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "home/stage/HomeStage.h"
#include "home/stage/HomeStageDefender.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Formation.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

constexpr std::int64_t Day = 86400;

// The whole game on the home screen, on a clock the test moves, with the newbie event's feature still locked.
class NewbieEventTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        // The clock is replaced once the game has started, beginning at the time it had, so the
        // game sees no jump. It then stands still until a test changes now, which makes exact
        // comparisons of seconds possible.
        now = Progress::NowInSeconds();
        Shared<Progress::Clock>() = {[this] { return now; }, [] { return true; }};
    }
    static EventNewbieController& Newbie() { return GameManager::Ins()->Controller()->EventNewbie(); }
    static EventNewbieProgress& Record() { return Progress::data()->eventNewbie; }
    // Moves the campaign far enough to open the feature. The event itself does not begin until the
    // next check.
    static void Unlock() { Shortcut::Campaign()->ChapterIdMax = 2; }
    static int Gems() { return Progress::data()->inventory().GetQuantity(RewardID::Gem, 0); }
    // Adds up just the gems of a day, taken from the shipped table; its other rewards are left
    // out, so the sum can be compared with Gems().
    static int DayGems(int day) {
        int gems = 0;
        for (const BaseItem& item : Progress::config()->EventNewbie().loginRewards[static_cast<size_t>(day)].rewards)
            if (item.Type == RewardID::Gem)
                gems += item.Amount;
        return gems;
    }

    std::int64_t now = 0;
};

TEST_F(NewbieEventTest, TheShippedDaysAreTenAndTheirCommanderIsTheFirstRewardOfOne) {
    EXPECT_EQ(Newbie().DayCount(), EventNewbieController::TotalDay);
    ASSERT_TRUE(Newbie().Commander().has_value());
    EXPECT_EQ(*Newbie().Commander(), CommanderID::MageA);
}

TEST_F(NewbieEventTest, ItStartsAtTheFirstOpenCheckAndADayComesWithEachLaterCheckADayOrMoreOn) {
    EventNewbieController& newbie = Newbie();
    // Called while still locked, to show that the check leaves the start time at 0, the mark of an
    // event not begun.
    newbie.RefreshForMainMenu();
    EXPECT_EQ(Record().timeStart, 0) << "a locked feature starts nothing";
    EXPECT_LT(newbie.GetTimeRemain(), 0);
    EXPECT_FALSE(newbie.CanShowButtonMainMenu(false));

    Unlock();
    newbie.RefreshForMainMenu();
    EXPECT_EQ(Record().timeStart, now);
    EXPECT_EQ(newbie.GetTimeRemain(), 10 * Day);
    EXPECT_TRUE(newbie.CanShowButtonMainMenu(false));
    EXPECT_TRUE(newbie.CanClaimReward(0));
    EXPECT_FALSE(newbie.CanClaimReward(1));

    // One second short of a full day after the start, so day 1 must still be closed.
    now += Day - 1;
    newbie.CheckAndRefreshNewDay();
    EXPECT_FALSE(newbie.CanClaimReward(1)) << "a rolling 24 hours, not the calendar day";
    now += 3 * Day; // Away for three days: one more day, not three.
    newbie.CheckAndRefreshNewDay();
    EXPECT_TRUE(newbie.CanClaimReward(1));
    EXPECT_FALSE(newbie.CanClaimReward(2));
    // A second check at the same moment must add nothing, as the day just granted starts a new
    // wait of 24 hours.
    newbie.CheckAndRefreshNewDay();
    EXPECT_FALSE(newbie.CanClaimReward(2));

    // The end is exclusive: at exactly ten days after the start the entry is already gone.
    now = Record().timeStart + 10 * Day;
    EXPECT_FALSE(newbie.CanShowButtonMainMenu(false)) << "over after its ten days";
}

TEST_F(NewbieEventTest, AClaimPaysOnceAndClaimAllPaysEveryDayDueInOne) {
    Unlock();
    EventNewbieController& newbie = Newbie();
    newbie.CheckAndRefreshNewDay();
    const int gems = Gems();
    newbie.ClaimReward(1); // Not yet claimable: nothing.
    EXPECT_EQ(Gems(), gems);
    newbie.ClaimReward(0);
    EXPECT_EQ(Gems(), gems + DayGems(0));
    EXPECT_TRUE(newbie.IsClaimed(0));
    newbie.ClaimReward(0);
    EXPECT_EQ(Gems(), gems + DayGems(0)) << "a day pays once";

    // The record is written by hand: days 0 to 3 have come, day 1 counts as claimed (1) and day 0
    // as unclaimed again (0). Claim all must therefore pay days 0, 2 and 3 and pass over day 1.
    Record().dayCanClaim = 3;
    Record().GetLoginReward(1).value = 1;
    Record().GetLoginReward(0).value = 0;
    const int before = Gems();
    newbie.ClaimRewardAll();
    EXPECT_EQ(Gems(), before + DayGems(0) + DayGems(2) + DayGems(3));
    for (int day = 0; day <= 3; ++day)
        EXPECT_TRUE(newbie.IsClaimed(day)) << day;
    EXPECT_FALSE(newbie.CanShowNotiLoginRewards());

    // The window's claim all waits for the latest day that came, whatever earlier day is left.
    UIManager& ui = *GameManager::Ins()->UI();
    ui.RequestOpenWindow(WindowID::EventNewbie);
    Step(2);
    const Button& claimAll =
        ui.GetWindow(WindowID::EventNewbie)->node().FindDescendant("newbieClaimAll")->RequireComponent<Button>();
    // Every day that came is claimed, so there is nothing to collect yet.
    EXPECT_FALSE(claimAll.interactable());
    // Day 4 arrives and day 2 is made unclaimed again. Once day 4 is claimed, the button must go
    // off although day 2 is still open.
    Record().dayCanClaim = 4;
    Record().GetLoginReward(2).value = 0;
    // Writing the record does not redraw the window; the refresh makes the button read it again.
    newbie.OnRefresh();
    EXPECT_TRUE(claimAll.interactable());
    newbie.ClaimReward(4);
    EXPECT_FALSE(claimAll.interactable()) << "day 2 is left to its own button";
}

TEST_F(NewbieEventTest, WhileItShowsItsCommanderIsItsOwn) {
    // The game puts this function in place, and it is asked anew at each call, so the same
    // reference follows the unlock, the start and the end.
    const auto& showing = Shared<WalletServices>().isNewbieEventShowing;
    ASSERT_TRUE(showing);
    EXPECT_FALSE(showing());
    Unlock();
    Newbie().CheckAndRefreshNewDay();
    EXPECT_TRUE(showing());
    now += 10 * Day;
    EXPECT_FALSE(showing());
}

// The event's commander stands raised to the showcase level on a record of its own; the developer hook ends the
// event 10 s on, with the debug right only.
TEST_F(NewbieEventTest, TheCommanderOnShowIsRaisedAndTheEndHookNeedsTheDebugRight) {
    Unlock();
    Newbie().Initialize();
    const CommanderController* shown = Newbie().Showcase();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->commanderID(), *Newbie().Commander());
    EXPECT_TRUE(shown->IsOwned());
    EXPECT_EQ(shown->GetLevel(), CommanderController::ShowcaseLevel());
    // The raised commander must not reach the player's own teams, or the showcase would give away
    // a commander that was not earned.
    EXPECT_EQ(Progress::data()->formation().GetTeam(shown->commanderID()), nullptr);

    UIManager& ui = *GameManager::Ins()->UI();
    ui.RequestOpenWindow(WindowID::EventNewbie);
    Step(2);
    auto& window = *ui.GetWindow<EventNewbieWindow>(WindowID::EventNewbie);
    // Its model stands on the home stage over the days, and not behind the quests.
    const auto standing = [] {
        // Gives the commander now visible on the home stage. A stage that is absent, hidden or
        // empty gives the default CommanderID, so one comparison covers all three.
        const HomeStage* stage = Shortcut::HomeStage();
        return stage && stage->isVisible() && stage->commander() ? stage->commander()->commanderID() : CommanderID{};
    };
    Step(3);
    EXPECT_EQ(standing(), shown->commanderID());
    // Tab 1 holds the quests and tab 0 the days; the model has to leave with the days and return
    // with them.
    window.OnClickTab(1);
    Step(3);
    EXPECT_EQ(standing(), CommanderID{});
    window.OnClickTab(0);
    Step(3);
    EXPECT_EQ(standing(), shown->commanderID());
    // The clock stands still here, so a refused hook must leave precisely the same number of
    // seconds.
    const std::int64_t left = Newbie().GetTimeRemain();
    window.TestEndEvent();
    EXPECT_EQ(Newbie().GetTimeRemain(), left) << "refused in a plain run";
    Shared<GameSetup>().TurnOnDebug();
    window.TestEndEvent();
    EXPECT_EQ(Newbie().GetTimeRemain(), 10);
    // Ten seconds are left, so the event still runs and keeps its commander.
    EXPECT_NE(Newbie().Showcase(), nullptr);
    ui.RequestHideWindow(WindowID::EventNewbie);
    Step(3);
    EXPECT_EQ(standing(), CommanderID{}) << "the stage goes with the window";
}

// The event that begins in this run makes the summons take their pools without its commander at the button's next
// redraw, not only at the next start.
TEST_F(NewbieEventTest, TheEventBegunInThisRunRenewsTheSummonsPoolsAtTheButtonsRedraw) {
    // Without this the last check would prove nothing, as the flag could have been set before the
    // redraw.
    ASSERT_FALSE(Progress::data()->gacha.isActiveEventNewbie);
    Unlock();
    Node& button = *GameManager::Ins()->UI()->GetWindow(WindowID::Home)->node().FindDescendant("buttonEventNewbie");
    // No check is called on the controller in this test, so the button's redraw alone has to start
    // the event and set the flag.
    button.RequireComponent<ButtonEventNewbie>().Refresh();
    EXPECT_TRUE(button.activeSelf());
    EXPECT_TRUE(Progress::data()->gacha.isActiveEventNewbie);
}

} // namespace
} // namespace ostrabay

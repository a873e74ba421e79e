/*
 * Checks the rolling offers: a chain taken in order, a point track beside it, and the weekly
 * seasons that start both over. OpenInSeason loads a calendar and has the controller compare its
 * season with the saved one. Tests then set the saved index or the points directly to reach a
 * place in the chain, and act through the controller or the window. Points are kept in the
 * inventory as an item of their own, so claims and the track read the same stock.
 */
#include "events/rolling/RollingController.h"

#include "data/config/GameConfig.h"
#include "data/events/RollingConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "events/calendar/ServerManager.h"
#include "fixtures/EventCalendar.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "shop/ShopServices.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

// The whole game on the home screen with the rolling offers in their `season`-th weekly season.
class RollingTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        Shortcut::Campaign()->ChapterIdMax = 2; // Past where the offers open.
        OpenInSeason(0);
    }
    // Puts the event's start 7 * season days back with seasons of seven days: for season 5 it
    // began 35 days ago, and five whole seasons have passed.
    static void OpenInSeason(int season) {
        EventCalendar::LoadSynced(
            {EventCalendar::Entry(EventConfigType::Rolling, EventCalendar::DaysAgo(7 * season), 7)});
        // Loading the calendar does not touch the record; this call takes up the new season and
        // clears the old one's progress.
        Rolling().CheckAndReset();
    }
    static RollingController& Rolling() { return *GameManager::Ins()->Controller()->Event<RollingController>(); }
    static int Count(RewardID type) { return Progress::data()->inventory().GetQuantity(type, 0); }
    // Gives the index of the first offer of a kind in the current season's group, or -1 if the
    // group has none.
    static int FirstOf(BuyType type) {
        for (int index = 0; index < Rolling().OfferCount(); ++index)
            if (Rolling().Offer(index)->buyType == type)
                return index;
        return -1;
    }
};

TEST_F(RollingTest, EachSeasonTakesTheNextGroupAndStartsChainTrackAndPointsOver) {
    const auto& groups = Rolling().Configs().groups;
    ASSERT_GE(groups.size(), 2u);
    // Runs one season past the number of groups to see the choice wrap round: with 2 groups,
    // seasons 0, 1 and 2 take groups 0, 1 and 0.
    for (int season = 0; season < static_cast<int>(groups.size()) + 1; ++season) {
        OpenInSeason(season);
        EXPECT_EQ(Rolling().GetConfig()->groupId, season % static_cast<int>(groups.size())) << season;
    }
    // The reference is read again after the season changes, so the reset must clear this same
    // record in place.
    RollingProgress& record = Rolling().UserData();
    record.indexClaimed = 3;
    record.level = 2;
    Progress::data()->inventory().GetInventoryUserData(RewardID::Rolling).GetItems(0).value = 120;
    OpenInSeason(5);
    EXPECT_EQ(record.seasonId, 5);
    EXPECT_EQ(record.indexClaimed, 0);
    EXPECT_EQ(record.level, 0);
    EXPECT_EQ(Rolling().Point(), 0);
}

TEST_F(RollingTest, OnlyTheCurrentOfferCanBeTakenAndTakingItPaysItsRewardsAndPoints) {
    RollingController& rolling = Rolling();
    ASSERT_EQ(rolling.Offer(0)->buyType, BuyType::Free) << "the chain opens on a free offer";
    const int later = FirstOf(BuyType::IAP);
    // The offer must lie behind the current one, or the attempts below would not be made on a
    // locked offer.
    ASSERT_GT(later, 0);
    // Counted before the refused attempts, as a purchase sent to the store would leave an entry
    // here.
    const size_t purchases = Progress::data()->shop().iapProgress.size();

    EXPECT_FALSE(rolling.Claim(later, false)) << "a later offer, for free";
    rolling.BuyOffer(later);
    rolling.WatchOffer(FirstOf(BuyType::Ads));
    EXPECT_EQ(rolling.CurrentIndex(), 0) << "a locked offer's buttons change nothing";
    EXPECT_EQ(Progress::data()->shop().iapProgress.size(), purchases) << "nor ask the store";

    const RollingConfig& first = *rolling.Offer(0);
    const int points = rolling.Point();
    // Taken from the same reward type that the claim pays, so the difference is that reward's
    // amount alone.
    const int before = Count(first.rewards.front().Type);
    EXPECT_TRUE(rolling.Claim(0, false));
    EXPECT_EQ(Count(first.rewards.front().Type), before + first.rewards.front().Amount);
    EXPECT_EQ(rolling.Point(), points + first.point);
    EXPECT_EQ(rolling.CurrentIndex(), 1);
    EXPECT_FALSE(rolling.Claim(0, false)) << "a taken offer is not taken twice";

    // Jumps the chain straight to the paid offer, so the offers before it need not be taken one by
    // one.
    rolling.UserData().indexClaimed = later;
    const int chain = rolling.CurrentIndex();
    // A finished purchase comes back with the package's id and not with an index, so the
    // controller has to match it to the current offer.
    Shared<ShopServices>().claimRollingIAP(rolling.Offer(later)->iapPackageId);
    EXPECT_EQ(rolling.CurrentIndex(), chain + 1) << "the store's completed purchase moves the chain on";
}

TEST_F(RollingTest, TheMainMenuEntryShowsUntilTheLastOfferAndHidesWithoutGroupsOrSeasons) {
    RollingController& rolling = Rolling();
    EXPECT_TRUE(rolling.CanShowButtonMainMenu(false));
    // Reaching the last offer already hides the entry, though that offer can still be looked up.
    rolling.UserData().indexClaimed = rolling.OfferCount() - 1;
    EXPECT_FALSE(rolling.CanShowButtonMainMenu(false)) << "the last offer has no successor";
    EXPECT_NE(rolling.Offer(rolling.CurrentIndex()), nullptr) << "but is still listed";

    rolling.UserData().indexClaimed = 0;
    RollingConfigAsset& config = Progress::config()->Rolling();
    const auto groups = config.groups;
    // The table is shared by the whole game, so the groups are copied first and put back before
    // the calendar part, which needs them to show that the season alone is the cause.
    config.groups = {};
    EXPECT_EQ(rolling.GetConfig(), nullptr);
    EXPECT_FALSE(rolling.CanShowButtonMainMenu(false));
    EXPECT_FALSE(rolling.Claim(0, false));
    config.groups = groups;

    const int season = rolling.UserData().seasonId;
    // A negative number of days ago is a start in the future, ten days on, which gives a season
    // below 0.
    EventCalendar::LoadSynced({EventCalendar::Entry(EventConfigType::Rolling, EventCalendar::DaysAgo(-10), 7)});
    rolling.CheckAndReset();
    EXPECT_EQ(rolling.UserData().seasonId, season) << "a season below 0 resets nothing";
    EXPECT_EQ(rolling.GetConfig(), nullptr);
    EXPECT_FALSE(rolling.CanShowButtonMainMenu(false));
}

TEST_F(RollingTest, TheTrackClaimsEachStepOnceItsTotalIsReachedAndKeepsThePoints) {
    RollingController& rolling = Rolling();
    ASSERT_GT(rolling.StepCount(), 1);
    const int first = rolling.GetProcessConfig()->point;
    // One point below the first threshold, the nearest value that must still be refused.
    Progress::data()->inventory().GetInventoryUserData(RewardID::Rolling).GetItems(0).value = first - 1;
    EXPECT_FALSE(rolling.CanClaimProcess());
    Progress::data()->inventory().GetInventoryUserData(RewardID::Rolling).GetItems(0).value = 1000000;
    // One call claims one step, so it takes as many calls as there are steps. Points are not
    // spent, so the single large stock has to serve them all.
    for (int step = 0; step < rolling.StepCount(); ++step)
        rolling.ClaimProcess();
    EXPECT_TRUE(rolling.IsTrackDone());
    EXPECT_FALSE(rolling.CanClaimProcess());
    EXPECT_EQ(rolling.UserData().level, rolling.StepCount());
    EXPECT_EQ(rolling.Point(), 1000000) << "thresholds are totals; the points stay";
}

// The rows of the chain from the current offer on: one of the four arrows a row by its place among the rows shown,
// none on the last offer; the buttons in the small place beside an offer's points, the large one without points.
TEST_F(RollingTest, TheArrowsWindDownTheShownRowsAndTheButtonsTakeTheLargePlaceWithoutPoints) {
    RollingController& rolling = Rolling();
    ASSERT_GE(rolling.OfferCount(), 7);
    // The offer at index 3 loses its points before the window opens, so its row is laid out
    // without them.
    Progress::config()->Rolling().groups.Find(0)->rollings.Find(3)->point = 0; // The season's group.
    // With index 1 current, the first row shown is the offer at index 1, and the row at order n
    // stands for index n + 1.
    rolling.UserData().indexClaimed = 1;
    UIManager& ui = *GameManager::Ins()->UI();
    ui.RequestOpenWindow(WindowID::Rolling);
    Step();
    Window& window = *ui.GetWindow(WindowID::Rolling);
    std::vector<Node*> rows;
    // The rows are the siblings of the named one. Inactive ones are not offers on show and would
    // shift the order, so they are left out.
    for (Node* row : window.node().FindDescendant("rollingOffer")->parent()->ChildrenCopy())
        if (row->activeSelf())
            rows.push_back(row);
    ASSERT_EQ(static_cast<int>(rows.size()), rolling.OfferCount() - 1);
    for (size_t order = 0; order < rows.size(); ++order) {
        std::vector<bool> shown;
        for (Node* child : rows[order]->ChildrenCopy())
            if (child->name() == "offerArrow")
                shown.push_back(child->activeSelf());
        ASSERT_EQ(shown.size(), 4u);
        // The arrow follows the row's place among those shown, not the offer's index: order 5
        // shows arrow 5 % 4 = 1. The last row must have all four off.
        for (size_t arrow = 0; arrow < 4; ++arrow)
            EXPECT_EQ(shown[arrow], order + 1 < rows.size() && arrow == order % 4) << order << " " << arrow;
        const auto width = [&](const char* id) {
            return rows[order]->FindDescendant(id)->RequireComponent<RectTransform>().sizeDelta().x;
        };
        const bool large = order == 2; // The offer at index 3.
        EXPECT_EQ(width("offerButtons"), width(large ? "offerPlaceLarge" : "offerPlaceSmall")) << order;
    }
    // The widths above would also match if both places had the same size, so this shows that the
    // large one really is wider.
    EXPECT_GT(rows[2]->FindDescendant("offerButtons")->RequireComponent<RectTransform>().sizeDelta().x,
              rows[1]->FindDescendant("offerButtons")->RequireComponent<RectTransform>().sizeDelta().x);
}

} // namespace
} // namespace ostrabay

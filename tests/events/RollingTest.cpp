#include "events/rolling/RollingController.h"

#include "data/config/GameConfig.h"
#include "data/events/RollingConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Shared.h"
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
    static void OpenInSeason(int season) {
        EventCalendar::LoadSynced(
            {EventCalendar::Entry(EventConfigType::Rolling, EventCalendar::DaysAgo(7 * season), 7)});
        Rolling().CheckAndReset();
    }
    static RollingController& Rolling() { return *GameManager::Ins()->Controller()->Event<RollingController>(); }
    static int Count(RewardID type) { return Progress::data()->inventory().GetQuantity(type, 0); }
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
    for (int season = 0; season < static_cast<int>(groups.size()) + 1; ++season) {
        OpenInSeason(season);
        EXPECT_EQ(Rolling().GetConfig()->groupId, season % static_cast<int>(groups.size())) << season;
    }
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
    ASSERT_GT(later, 0);
    const size_t purchases = Progress::data()->shop().iapProgress.size();

    EXPECT_FALSE(rolling.Claim(later, false)) << "a later offer, for free";
    rolling.BuyOffer(later);
    rolling.WatchOffer(FirstOf(BuyType::Ads));
    EXPECT_EQ(rolling.CurrentIndex(), 0) << "a locked offer's buttons change nothing";
    EXPECT_EQ(Progress::data()->shop().iapProgress.size(), purchases) << "nor ask the store";

    const RollingConfig& first = *rolling.Offer(0);
    const int points = rolling.Point();
    const int before = Count(first.rewards.front().Type);
    EXPECT_TRUE(rolling.Claim(0, false));
    EXPECT_EQ(Count(first.rewards.front().Type), before + first.rewards.front().Amount);
    EXPECT_EQ(rolling.Point(), points + first.point);
    EXPECT_EQ(rolling.CurrentIndex(), 1);
    EXPECT_FALSE(rolling.Claim(0, false)) << "a taken offer is not taken twice";

    rolling.UserData().indexClaimed = later;
    const int chain = rolling.CurrentIndex();
    Shared<ShopServices>().claimRollingIAP(rolling.Offer(later)->iapPackageId);
    EXPECT_EQ(rolling.CurrentIndex(), chain + 1) << "the store's completed purchase moves the chain on";
}

TEST_F(RollingTest, TheMainMenuEntryShowsUntilTheLastOfferAndHidesWithoutGroupsOrSeasons) {
    RollingController& rolling = Rolling();
    EXPECT_TRUE(rolling.CanShowButtonMainMenu(false));
    rolling.UserData().indexClaimed = rolling.OfferCount() - 1;
    EXPECT_FALSE(rolling.CanShowButtonMainMenu(false)) << "the last offer has no successor";
    EXPECT_NE(rolling.Offer(rolling.CurrentIndex()), nullptr) << "but is still listed";

    rolling.UserData().indexClaimed = 0;
    RollingConfigAsset& config = Progress::config()->Rolling();
    const auto groups = config.groups;
    config.groups = {};
    EXPECT_EQ(rolling.GetConfig(), nullptr);
    EXPECT_FALSE(rolling.CanShowButtonMainMenu(false));
    EXPECT_FALSE(rolling.Claim(0, false));
    config.groups = groups;

    const int season = rolling.UserData().seasonId;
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
    Progress::data()->inventory().GetInventoryUserData(RewardID::Rolling).GetItems(0).value = first - 1;
    EXPECT_FALSE(rolling.CanClaimProcess());
    Progress::data()->inventory().GetInventoryUserData(RewardID::Rolling).GetItems(0).value = 1000000;
    for (int step = 0; step < rolling.StepCount(); ++step)
        rolling.ClaimProcess();
    EXPECT_TRUE(rolling.IsTrackDone());
    EXPECT_FALSE(rolling.CanClaimProcess());
    EXPECT_EQ(rolling.UserData().level, rolling.StepCount());
    EXPECT_EQ(rolling.Point(), 1000000) << "thresholds are totals; the points stay";
}

} // namespace
} // namespace ostrabay

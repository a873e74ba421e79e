/*
 * Checks how idle time turns into a pile of coins, when a claim pays it, and how an open window
 * follows progress that is swapped underneath it. The fixture boots the game and installs a single
 * tier of 10 coins an hour, so an expected sum is whole hours times ten. Idle time is made by
 * moving the stored start stamp back from the game clock, not by waiting. The controller derives
 * time and pile from that stamp, and a claim starts the period anew.
 */
#include "app/Game.h"
#include "data/Constant.h"
#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "data/home/IdleRewardConfigAsset.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "home/idle/IdleRewardController.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <memory>

namespace ostrabay {
namespace {

using testing::IsEmpty;

class IdleRewardTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        log.TakeErrors();
        // One tier: 10 coins an hour, and no gear, so that no gear table is needed.
        IdleRewardConfig tier;
        // The first number is the step in seconds: each full 3600 s of idling adds one portion of
        // the item.
        tier.rewards = {{3600, BaseItem(RewardID::Coin, 10)}};
        tier.raritys = {1, 0, 0, 0, 0, 0};
        // Replaces the whole list, so no tier from the game's own content can affect the sums.
        Progress::config()->IdleReward().IdleReward = {tier};
    }

    void SetOpen(bool open) {
        FeaturedUnlockConfig& rule = Progress::config()->Get<FeatureConfig>().features[FeatureType::IdleReward];
        rule.isActive = true;
        rule.level = open ? 0 : 5;
    }
    std::int64_t Now() { return Shortcut::Time()->NowInSeconds(); }
    IdleRewardProgress& record() { return Progress::data()->idleReward; }
    int Coins() { return Progress::data()->inventory().GetQuantity(RewardID::Coin, 0); }
    // Reads only the first entry, so the coin reward has to stay first in the tier. An empty pile
    // counts as 0 coins.
    int PileCoins() {
        const std::vector<BaseItem> pile = IdleRewardController::GetRewardNormal();
        return pile.empty() ? 0 : pile.front().Amount;
    }
};

TEST_F(IdleRewardTest, BeforeTheFirstShowingNothingIsIdleAndNothingIsRolled) {
    // A gear roll every 1800 s: an unset start read as 12 hours would roll 24 of them.
    Progress::config()->IdleReward().IdleReward.front().rewards.push_back(
        {1800, BaseItem(RewardID::RandomEquipment, 1, -1)});
    // While the feature is closed, asking for the button, the time or the pile must leave the
    // record untouched: both stamps are still 0 afterwards.
    SetOpen(false);
    EXPECT_FALSE(IdleRewardController::CanShowButtonMainMenu());
    EXPECT_EQ(record().timeStartIdle, 0);
    EXPECT_EQ(IdleRewardController::GetTime(), 0);
    EXPECT_THAT(IdleRewardController::GetRewardNormal(), IsEmpty());
    EXPECT_EQ(record().timeCalculator, 0);

    // The same untouched record is used again, so opening the feature is the only difference
    // between the two halves.
    SetOpen(true);
    EXPECT_TRUE(IdleRewardController::CanShowButtonMainMenu());
    EXPECT_EQ(IdleRewardController::GetTime(), IdleRewardController::FirstVisitSeconds);
    EXPECT_EQ(PileCoins(), 10) << "a first visit shows an hour at once";
    log.TakeErrors(); // The test content has no gear to draw.
}

TEST_F(IdleRewardTest, ThePileCountsWholeStepsUpToTwelveHours) {
    SetOpen(true);
    struct Case {
        std::int64_t idle;
        int coins;
    };
    // Part steps are dropped: 3599 s is one second short and gives 0, 5399 s holds one full hour
    // and gives 10, 7200 s gives 20. Twelve hours give 120, and three times as long still gives
    // 120 because of the cap.
    for (const Case c : {Case{3599, 0}, Case{5399, 10}, Case{7200, 20}, Case{Constant::MaxTimeIdleReward, 120},
                         Case{3 * Constant::MaxTimeIdleReward, 120}}) {
        // Only the start stamp moves between cases, so the pile has to follow it without any other
        // reset.
        record().timeStartIdle = Now() - c.idle;
        EXPECT_EQ(PileCoins(), c.coins) << c.idle;
    }
    // Still on the last case: 36 hours have gone by, but the time shown stops at the cap too.
    EXPECT_EQ(TimeManager::FormatSecondsToHHMMSS(IdleRewardController::GetTime()), "12:00:00");
}

TEST_F(IdleRewardTest, AClaimPaysThePileOnceAndStartsANewPeriod) {
    SetOpen(true);
    // Four full hours at 10 coins each make the 40 expected below.
    record().timeStartIdle = Now() - 4 * 3600;
    const int before = Coins();
    IdleRewardController::OnClaim();
    EXPECT_EQ(Coins(), before + 40);
    EXPECT_EQ(IdleRewardController::GetTime(), 0);
    // The first claim moved the start to now, so this one finds less than a full step and adds
    // nothing.
    IdleRewardController::OnClaim();
    EXPECT_EQ(Coins(), before + 40);
}

TEST_F(IdleRewardTest, ThreeQuickClaimsADayEachForFiveEnergy) {
    SetOpen(true);
    Inventory& inventory = Progress::data()->inventory();
    // Enough energy for all four tries at 5 each, so the fourth is turned down by the daily count
    // and not for want of energy.
    inventory.SetEnergy(100);
    const int before = Coins();
    for (int claim = 0; claim < 4; ++claim)
        IdleRewardController::OnClaimQuickClaim();
    EXPECT_EQ(Coins(), before + 3 * 70) << "seven hours' worth, three times";
    // Three claims cost 15 and leave 85. The refused fourth must not take energy either.
    EXPECT_EQ(inventory.Energy(), 100 - 3 * IdleRewardController::QuickClaimEnergy);
    EXPECT_FALSE(IdleRewardController::CanClaimQuickClaim());
}

TEST_F(IdleRewardTest, AnOpenWindowShowsAndPaysTheReloadedProgress) {
    SetOpen(true);
    record().timeStartIdle = Now() - 4 * 3600;
    UIManager& ui = *GameManager::Ins()->UI();
    ui.RequestOpenWindow(WindowID::IdleReward);
    Step();
    Window& window = *ui.GetWindow(WindowID::IdleReward);
    // Looks the label up and reads it anew on each call, so the same check serves before and after
    // the reload.
    const auto time = [&] { return window.node().FindDescendant("idleTime")->RequireComponent<Label>().text(); };
    EXPECT_EQ(time(), "04:00:00");

    // A full copy in an object of its own: only the start stamp differs, which lets 04:00:00 and
    // 02:00:00 tell the old progress from the new.
    auto reloaded = std::make_shared<ProgressData>(*Progress::data());
    reloaded->idleReward.timeStartIdle = Now() - 2 * 3600;
    GameManager::Ins()->Reload(reloaded);
    Step();
    // Tells the open window to redraw. The text is read with no step in between, so the handler
    // has to run within this call.
    EventDispatcher::PostEvent(EventID::RefreshIdleReward);
    EXPECT_EQ(time(), "02:00:00");
    // Taken after the reload, since the balance now comes from the new object's inventory.
    const int before = Coins();
    window.node().FindDescendant("idleClaim")->RequireComponent<UIBaseButton>().HandleOnClick();
    // Two hours make 20 coins. A window still holding the old record would pay for four hours,
    // which is 40.
    EXPECT_EQ(Coins(), before + 20);
    // Compares addresses: the claim must have worked on the reloaded object itself.
    EXPECT_EQ(Progress::data(), reloaded.get());
    EXPECT_EQ(reloaded->idleReward.timeCalculator, 0);
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay

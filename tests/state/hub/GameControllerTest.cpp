/*
 * Checks the hub that rolls days, weeks and months, gates the ads and finds commanders. The
 * fixture connects the saved progress and the hub to one TimeManager, so a test moves the date by
 * setting that clock and letting frames run. Rolls arrive as events and are recorded by name,
 * while their effect is read from the view counters in the save. Without Setup the clock counts as
 * unsynced, and several tests begin in that state. The shared clock and progress are taken down
 * again after each test.
 */
#include "state/hub/GameController.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/commander/ProgressStatQueries.h"
#include "commanders/gear/GearController.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/levels/LevelsConfig.h"
#include "data/services/AdsConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "services/ads/AdsController.h"
#include "state/clock/TimeManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"
#include "support/EngineTest.h"
#include "troops/stats/StatQueries.h"
#include "troops/stats/TeamsStatV2.h"

#include <vector>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Collects the names of the periods that rolled, in order. It is an Object so that the listeners
// can be bound to it.
struct Rolls : Object {
    std::vector<std::string> seen;
};

class GameControllerTest : public EngineTest {
protected:
    GameControllerTest() {
        // Each row names a placement, the period after which its counter starts again, the limit
        // of views and a fixed time. There is one row for each kind of period, so a roll that
        // resets too much or too little shows in Views.
        config.Ads().configs = {{AdsType::IdleReward, TimeRemainType::Day, 2, 0},
                                {AdsType::ShopWeeklySpecialPack, TimeRemainType::Week, 1, 0},
                                {AdsType::ShopMonthlySpecialPack, TimeRemainType::Month, 1, 0},
                                {AdsType::Rolling, TimeRemainType::Time, 1, 600}};
        // The game parses the campaign's tables at start, before the hub builds the campaign from them.
        config.Get<LevelsConfig>().RuntimeInit();
        Progress::Setup({});
        log.TakeErrors();
        // Progress takes its time from these two functions. They capture the fixture, which is why
        // the destructor replaces them with empty ones before the TimeManager goes.
        Shared<Progress::Clock>() = {[this] { return time.NowInSeconds(); },
                                     [this] { return time.IsSyncedTimeWithServer(); }};
        for (const auto [event, name] : {std::pair{EventID::NewDay, "day"}, std::pair{EventID::NewWeek, "week"},
                                         std::pair{EventID::NewMonth, "month"}})
            EventDispatcher::RegisterListener(
                event, Callback<const std::any&>(&rolls, [this, name = name] { rolls.seen.push_back(name); }));
    }
    ~GameControllerTest() override {
        Shared<Progress::Clock>() = {};
        Progress::Clear();
    }

    // Counts every gate up to its limit.
    void UseAllViews() {
        // 5 lies above the limits of 2 and 1 and differs from 0, so a counter that was reset
        // stands out from one that was left alone.
        for (const AdsType type :
             {AdsType::IdleReward, AdsType::ShopWeeklySpecialPack, AdsType::ShopMonthlySpecialPack, AdsType::Rolling})
            hub.GetAds(type).UserData()->value = 5;
    }
    std::vector<int> Views() {
        std::vector<int> views;
        // The order is day, week, month, fixed time; the expected lists in the tests rely on it.
        for (const AdsType type :
             {AdsType::IdleReward, AdsType::ShopWeeklySpecialPack, AdsType::ShopMonthlySpecialPack, AdsType::Rolling})
            views.push_back(hub.GetAds(type).UserData()->value);
        return views;
    }

    GameConfig config;
    TimeManager time;
    // Built from the config and the clock, so it must be declared after them. Members are
    // destroyed in reverse order, which lets the hub go first.
    GameController hub{config, time};
    Rolls rolls;
};

TEST_F(GameControllerTest, ANewSaveGetsItsFirstRunGiftOnce) {
    hub.Init();
    Inventory& inventory = Progress::data()->inventory();
    EXPECT_TRUE(inventory.FirstRewardRevive());
    EXPECT_EQ(inventory.GetQuantity(RewardID::Revive, 0), 3);
    EXPECT_EQ(inventory.GetGearSlotBlueprint(GearClassID::Weapon), 2);

    // The save remembers that the gift was given, not the hub. Otherwise each start of the game
    // would add three more revives.
    GameController reloaded{config, time};
    reloaded.Init();
    EXPECT_EQ(inventory.GetQuantity(RewardID::Revive, 0), 3) << "a second hub on the same save grants nothing";
    EXPECT_EQ(inventory.GetGearSlotBlueprint(GearClassID::Weapon), 2);
}

TEST_F(GameControllerTest, TheLineupsCommandersAreFoundByTeamAndClass) {
    Progress::SetConfig(&config);
    Formation& formation = Progress::data()->formation();
    const int shield = formation.CreateNewTeam(CommanderID::ShieldB).ID();
    const int sword = formation.CreateNewTeam(CommanderID::SwordA).ID();
    formation.CreateNewTeam(CommanderID::BowA);
    // The lineup is given in another order than the teams were created, and the bow team is left
    // out. A hub that simply listed the owned teams would fail the comparison below.
    formation.OnTeamDeployed({sword, shield});
    Shared<StatAnswers>().Install(std::make_unique<ProgressStatQueries>());
    TeamsStatV2::Setup(config);
    hub.Init();

    std::vector<CommanderID> deployed;
    for (const CommanderController* commander : hub.GetCommandersDeploy())
        deployed.push_back(commander->commanderID());
    std::vector<CommanderID> lineup;
    for (const int team : formation.RecentPlayTeams())
        lineup.push_back(formation.GetTeam(team)->commanderID());
    EXPECT_EQ(deployed, lineup);
    EXPECT_EQ(hub.GetCommander(shield), &hub.GetCommander(CommanderID::ShieldB));
    EXPECT_EQ(hub.GetCommander(99), nullptr) << "a team that is not owned";
    // The player owns ShieldB, yet the answer is ShieldA: the search by class goes through all
    // commanders and not just the owned ones.
    EXPECT_EQ(hub.GetFirstCommander(DefenderClassID::Shield)->commanderID(), CommanderID::ShieldA);
    EXPECT_TRUE(hub.AnyNewCommander()) << "granted commanders are new until seen";
    log.TakeErrors(); // this config has no stat rows
    // The gear, the stats and the config pointer are shared by the process, and the config is a
    // member of this fixture, so everything that leans on it is undone here.
    GearController::Reset();
    TeamsStatV2::Clear();
    Shared<StatAnswers>().Install(nullptr);
    Progress::SetConfig(nullptr);
}

TEST_F(GameControllerTest, NothingRollsOnAnUnsyncedClock) {
    hub.Init();
    hub.Refresh();
    EXPECT_THAT(rolls.seen, IsEmpty());
    // The day mark stays at 0, so the first refresh on a synced clock can still roll the day.
    EXPECT_EQ(Progress::data()->timeRefreshNewDay, 0);
}

TEST_F(GameControllerTest, TheFirstRefreshRollsADayAndOnlyMarksTheWeekAndMonth) {
    time.Setup(DateTime::FromDate(2024, 6, 9, 10), true); // a Sunday
    hub.Init();
    UseAllViews();
    // All marks are 0 in a new save. The day counts as over and rolls, while the week and month
    // only get their first marks, so just the first counter drops to 0.
    hub.Refresh();
    EXPECT_THAT(rolls.seen, ElementsAre("day"));
    EXPECT_THAT(Views(), ElementsAre(0, 5, 5, 5));
    ProgressData& data = *Progress::data();
    EXPECT_EQ(data.timeRefreshNewDay, DateTime::FromDate(2024, 6, 9, 23, 59, 59).seconds());
    // The day and month marks lie on the last second of their period, but the week mark is the
    // first second of the next Monday. From Sunday, June 9, that is June 10 at 0:00.
    EXPECT_EQ(data.timeRefreshNewWeekly, DateTime::FromDate(2024, 6, 10).seconds());
    EXPECT_EQ(data.timeRefreshNewMonth, DateTime::FromDate(2024, 6, 30, 23, 59, 59).seconds());
    EXPECT_EQ(data.analytic.dayPlaying, 1);

    hub.Refresh();
    EXPECT_THAT(rolls.seen, ElementsAre("day")) << "the same day rolls once";
}

TEST_F(GameControllerTest, MidnightRollsByItselfEvenFromTheDaysLastSecond) {
    // The clock stands exactly on the day mark, one second before midnight. The wait of that
    // second and two more ends after 3 seconds: nothing has rolled at 1.5, and all three periods
    // have at 3.1.
    time.Setup(DateTime::FromDate(2024, 6, 30, 23, 59, 59), true); // a Sunday, the month's last day
    hub.Init();
    hub.Refresh();
    // The first refresh has already rolled a day, so the counters are filled and the record
    // emptied only after it.
    UseAllViews();
    rolls.seen.clear();
    RunFor(1.5);
    EXPECT_THAT(rolls.seen, IsEmpty()) << "the wait runs two seconds past midnight";
    RunFor(1.6);
    EXPECT_THAT(rolls.seen, ElementsAre("day", "week", "month"));
    EXPECT_THAT(Views(), ElementsAre(0, 0, 0, 5)) << "a gate of fixed time never rolls";
    EXPECT_EQ(Progress::data()->timeRefreshNewDay, DateTime::FromDate(2024, 7, 1, 23, 59, 59).seconds());
}

TEST_F(GameControllerTest, AReplacedHubWaitsNoLonger) {
    time.Setup(DateTime::FromDate(2024, 6, 9, 23, 59, 0), true);
    hub.Init();
    hub.Refresh();
    rolls.seen.clear();
    // Midnight is 60 seconds away and the run lasts 120, so a wait that was still alive would
    // certainly roll the day.
    hub.CancelDelayRefresh();
    RunFor(120);
    EXPECT_THAT(rolls.seen, IsEmpty());
}

TEST_F(GameControllerTest, AGateCountsViewsUpToItsLimitAndOnlyOnASyncedClock) {
    hub.Init();
    AdsController& gate = hub.GetAds(AdsType::IdleReward);
    EXPECT_FALSE(gate.CanShowAds()) << "unsynced";
    time.Setup(DateTime::FromDate(2024, 6, 9, 10), true);
    EXPECT_TRUE(gate.CanShowAds());
    // The limit of this row is 2, so a count of 2 closes the gate. The clock is synced here, which
    // leaves the count as the only reason.
    gate.UserData()->value = 2;
    EXPECT_FALSE(gate.CanShowAds());
    // A placement without a row is never allowed, and asking for it does not crash.
    AdsController& unlisted = hub.GetAds(AdsType::HeroShop);
    EXPECT_FALSE(unlisted.Config());
    EXPECT_FALSE(unlisted.CanShowAds());
    unlisted.ShowAds([] {}, false);
    // The gate is made once and then kept, so a reference to it stays good when the same placement
    // is asked for again.
    EXPECT_EQ(&hub.GetAds(AdsType::HeroShop), &unlisted);
}

// The gates and the energy purchases keep no pointer into the save: once a cloud copy replaced it (and the old record
// is freed), they count on the copy.
TEST_F(GameControllerTest, TheGatesAndTheEnergyPurchasesCountOnTheSaveThatIsLiveNow) {
    time.Setup(DateTime::FromDate(2024, 6, 9, 10), true);
    hub.Init();
    AdsController& gate = hub.GetAds(AdsType::IdleReward);
    gate.UserData()->value = 2;
    Progress::data()->inventory().SetLimitBuyEnergyByGem(Constant::BuyEnergyLimitByGem);
    // Both must be used up on the old save. If they were not, being allowed after the swap would
    // prove nothing.
    ASSERT_FALSE(gate.CanShowAds());
    ASSERT_FALSE(hub.BuyEnergy.CanBuyEnergyByGem());

    auto copy = std::make_shared<ProgressData>();
    // One of two views is used on the copy and no purchase by gems, so both become possible again
    // through the same gate and the same hub.
    copy->GetAds(AdsType::IdleReward).value = 1;
    Progress::LoadData(copy);
    EXPECT_TRUE(gate.CanShowAds());
    EXPECT_EQ(gate.GetLimit(), TermHelper::Limit(1, 2));
    EXPECT_TRUE(hub.BuyEnergy.CanBuyEnergyByGem());
    // The reset has to write to the live save too, so it is checked on the copy itself.
    gate.Reset();
    EXPECT_EQ(copy->GetAds(AdsType::IdleReward).value, 0);
}

} // namespace
} // namespace ostrabay

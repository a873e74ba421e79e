/*
 * Drives the two hero events end to end on a running home game. The fixture writes a small
 * calendar in JSON, loads it into the shared server manager and lets both controllers bring their
 * records in line with it. A test then bends the saved progress directly, reloads the calendar if
 * it needs another campaign or end, calls a controller or opens the event's window, and reads the
 * outcome back from the records, the inventory or the nodes. The saved progress and the calendar
 * are global, and the two events draw on one stock of scrolls, so a reset of one event is felt by
 * the other.
 */
#include "events/hero/EventHeroController.h"

#include "engine/scene/Node.h"
#include "events/hero/EventHeroWindow.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/windows/CommanderInfoWindow.h"
#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "data/ids/GachaType.h"
#include "data/ids/StatID.h"
#include "data/setup/GameSetup.h"
#include "data/shop/ShopItemConfig.h"
#include "engine/core/Shared.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/calendar/ButtonEvent.h"
#include "events/calendar/ServerManager.h"
#include "fixtures/HomeGameTest.h"
#include "foundation/format/NumberText.h"
#include "home/campaign/CampaignController.h"
#include "home/popups/UnlockedFeatureWindow.h"
#include "home/quests/AllQuestController.h"
#include "home/stage/HomeStage.h"
#include "home/stage/HomeStageDefender.h"
#include "services/ads/AdsController.h"
#include "shop/ShopServices.h"
#include "shop/controller/ShopController.h"
#include "shop/gacha/GachaController.h"
#include "shop/passes/IAPPassController.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Formation.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"

#include <gtest/gtest.h>

#include <ctime>

namespace ostrabay {
namespace {

constexpr std::int64_t Day = 86400;
// The inventory files scrolls under the gacha key reward, with the gacha type's number as the
// item's ID, hence the cast to int.
constexpr int Scroll = static_cast<int>(GachaType::EventSummonSroll);

// The whole game on the home screen, past the hero events' unlock, with a fetched calendar of both events.
class HeroEventTest : public HomeGameTest {
protected:
    // The order matters: the calendar must be loaded before the two resets, because they compare
    // each record's campaign with the calendar's. Both records therefore start every test at
    // campaign 4, and a test that wants an older or later record sets it by hand.
    void SetUp() override {
        HomeGameTest::SetUp();
        Shortcut::Campaign()->ChapterIdMax = 2;
        Calendar(4, 4);
        Hero().CheckAndReset(); // The records follow the calendar's campaign from here.
        Hero2().CheckAndReset();
    }
    // Event hero 1 open from today at campaign `first`; event hero 2 at campaign `second`, open only when asked.
    static void Calendar(int first, int second, bool secondOpen = false,
                         const std::string& end = "2099-01-01T00:00:00Z") {
        // Integer division drops the time of day, so the start is today's midnight in UTC and
        // already past: 100000 / 86400 * 86400 gives 86400.
        const std::int64_t start = Progress::NowInSeconds() / Day * Day;
        // Builds one event's JSON object. `end` is taken from the enclosing call, so both entries
        // share it and a test that shortens it ends both events together.
        const auto entry = [&](int kind, int season, bool open) {
            return R"({"Id": )" + std::to_string(kind) + R"(, "IsActive": )" + (open ? "true" : "false") +
                   R"(, "StartTime": ")" + Iso(start) + R"(", "EndTime": ")" + end +
                   R"(", "TimeSeason": 86400, "TimeTotalSeason": 86400, "SeasonId": )" + std::to_string(season) + "}";
        };
        // Entry 2 is the first hero event and entry 8 the second. A later call puts new entries in
        // force in mid-test, but the records keep their old campaign until a controller runs its
        // reset.
        Shared<ServerManager>().LoadData(true, "[" + entry(2, first, true) + "," + entry(8, second, secondOpen) + "]");
    }
    // Formats UTC seconds the way the calendar's JSON spells them: 0 becomes 1970-01-01T00:00:00Z.
    // That is 20 characters and a terminator, so the buffer of 32 holds it. gmtime returns storage
    // it reuses, which is read here before any further call.
    static std::string Iso(std::int64_t seconds) {
        const std::time_t time = seconds;
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&time));
        return text;
    }
    static GameController& Hub() { return *GameManager::Ins()->Controller(); }
    static EventHeroController& Hero() { return *Hub().Event<EventHeroController>(); }
    static EventHero2Controller& Hero2() { return *Hub().Event<EventHero2Controller>(); }
    static int Scrolls() { return Progress::data()->inventory().GetQuantity(RewardID::GachaKey, Scroll); }
    // Overwrites the held amount instead of adding to it, so tests can state an exact count
    // whatever the save began with.
    static void SetScrolls(int amount) {
        Progress::data()->inventory().GetInventoryUserData(RewardID::GachaKey).GetItems(Scroll).value = amount;
    }
};

// Whether a reset happens depends on the campaign numbers: 3 in the record against 4 in the
// calendar clears everything, while 5 against 4 leaves the record alone. The second event's entry
// is not active here, and its reset still runs.
TEST_F(HeroEventTest, ANewCampaignStartsTheRecordScrollsQuestsVideosAndPassOverAndAnOlderOneChangesNothing) {
    HeroEventController& hero = Hero2();
    EventHeroProgress& record = hero.UserData();
    // Each store that belongs to a campaign gets a value other than its fresh one, so that a store
    // the reset skipped would show up below.
    record.seasonId = 3;
    record.dailyLogin = 5;
    record.GetBundle(2).value = 1;
    SetScrolls(12);
    BattlePassUserData& pass = Progress::data()->battlePass.GetBattlePass(BattlePassType::EventHero2);
    pass.seasonId = 3;
    pass.exp = 40;
    hero.Quests()->GetQuest(1).UserData().Count = 1;
    Hub().GetAds(AdsType::EventHero2).UserData()->value = 2;

    Calendar(4, 4);
    hero.CheckAndReset();
    EXPECT_EQ(record.seasonId, 4);
    EXPECT_EQ(record.dailyLogin, 0);
    EXPECT_EQ(record.GetBundle(2).value, 0);
    EXPECT_EQ(Scrolls(), 0) << "the shared scrolls go with a new campaign of either event";
    EXPECT_EQ(hero.Quests()->GetQuest(1).UserData().Count, 0);
    EXPECT_EQ(Hub().GetAds(AdsType::EventHero2).UserData()->value, 0);
    // The second event's pass has no level table; its record is reset directly.
    EXPECT_EQ(pass.seasonId, 4);
    EXPECT_EQ(pass.exp, 0);

    record.seasonId = 5; // A record of a later campaign than the calendar's.
    record.dailyLogin = 2;
    SetScrolls(7);
    hero.CheckAndReset();
    EXPECT_EQ(record.seasonId, 5);
    EXPECT_EQ(record.dailyLogin, 2);
    EXPECT_EQ(Scrolls(), 7);
}

// Three days without a visit must add one login, not three, and a second run on the same day must
// add none.
TEST_F(HeroEventTest, TheDayStepRunsOnTheBuiltBundlesAndCountsSkippedDaysOnce) {
    HeroEventController& hero = Hero();
    // An assertion that stops the test, since the lines below take the front of this list.
    ASSERT_EQ(hero.GetAllBundle().size(), 9u) << "the shipped shop sells nine hero bundles";
    EventBundleController& free = *hero.GetAllBundle().front();
    ASSERT_EQ(free.Config().shopItemType, ShopItemType::Free);
    EXPECT_EQ(free.sourceFree, "event_hero_bundle_free");
    EXPECT_EQ(Hero2().GetAllBundle().front()->sourceAds, "event_hero2_bundle_ads");

    EventHeroProgress& record = hero.UserData();
    // Both bundles are marked as bought once. Bundle 0 resets daily and bundle 3 does not, so the
    // day step has to tell them apart by their reset rule.
    record.GetBundle(0).value = 1;
    record.GetBundle(3).value = 1;
    record.timeNewDay = Progress::NowInSeconds() - 3 * Day; // Two days went by unseen.
    const int logins = record.dailyLogin;
    Progress::data()->gacha.countGachaEventSummonScroll = 6;
    hero.Initialize(); // As a new hub does: the bundles first, then the reset and the day step.
    EXPECT_EQ(record.dailyLogin, logins + 1);
    EXPECT_EQ(record.GetBundle(0).value, 0) << "the daily free bundle is back";
    EXPECT_EQ(record.GetBundle(3).value, 1) << "a bundle of no reset keeps its count";
    EXPECT_EQ(Progress::data()->gacha.countGachaEventSummonScroll, 0);
    // The next day step is due later than now but strictly before the coming midnight. At second
    // 100000 the midnight is 172800, so the stored time must lie between 100001 and 172799.
    EXPECT_GT(record.timeNewDay, Progress::NowInSeconds());
    EXPECT_LT(record.timeNewDay, Progress::NowInSeconds() / Day * Day + Day);
    hero.CheckAndRefreshNewDay();
    EXPECT_EQ(record.dailyLogin, logins + 1) << "the same day counts once";
}

// The badge on the bundles follows the free one: it shows while the free bundle can be taken and
// goes out once its count reaches the limit of one.
TEST_F(HeroEventTest, TheFreeBundlePaysOnceADayAndABoughtBundleCountsOnItsEvent) {
    HeroEventController& hero = Hero();
    EXPECT_TRUE(hero.CanShowNotiBundle());
    const int scrolls = Scrolls();
    EventBundleController& free = *hero.GetBundle(0);
    free.Buy();
    EXPECT_GT(Scrolls(), scrolls);
    EXPECT_FALSE(hero.CanShowNotiBundle());
    const int after = Scrolls();
    free.Buy(); // Over the limit: the limit notice, nothing granted.
    EXPECT_EQ(Scrolls(), after);
    EXPECT_EQ(hero.UserData().GetBundle(0).value, 1);

    EventBundleController& paid = *hero.GetBundle(1);
    // This purchase enters through the shop service with a package ID and a bundle ID instead of
    // through the controller's Buy. Both events keep a bundle 1 in their records, so the count has
    // to land on the right event.
    Shared<ShopServices>().buyEventBundle(paid.Config().iapPackageID, paid.BundleId());
    EXPECT_EQ(hero.UserData().GetBundle(1).value, 1);
    EXPECT_EQ(Hero2().UserData().GetBundle(1).value, 0) << "the other event's bundle of that id is not counted";
}

TEST_F(HeroEventTest, ThePassFollowsTheFeaturedCommandersLevelAndClaimsWhatIsReached) {
    HeroEventController& hero = Hero();
    IAPPassController& pass = *hero.LevelPass();
    EXPECT_EQ(hero.CommanderLevel(), 0) << "the new save does not own the featured commander";
    // Owning the commander means having a team for it in the formation. This one is at level 12,
    // which the refresh below copies into the pass as its experience.
    Progress::data()->formation().teams().emplace_back(99, CommanderID::SwordSA, 12);
    hero.RefreshPassExp();
    EXPECT_EQ(pass.UserData().exp, 12);
    EXPECT_TRUE(hero.CanShowNotiPass());
    EXPECT_FALSE(pass.IsActiveLevel(3)) << "level 3 asks commander level 15";
    const int coins = Progress::data()->inventory().GetQuantity(RewardID::Coin, 0);
    hero.ClaimPassLevel(3, {}); // Not reached: nothing.
    EXPECT_EQ(Progress::data()->inventory().GetQuantity(RewardID::Coin, 0), coins);
    // Claiming one level collects the free rewards of all levels reached so far. With commander
    // level 12 these are levels 0 to 2, worth 5000 coins together, and level 3 stays unclaimed
    // because it asks for 15.
    hero.ClaimPassLevel(0, {});
    EXPECT_EQ(Progress::data()->inventory().GetQuantity(RewardID::Coin, 0), coins + 5000);
    for (int level = 0; level < 3; ++level) {
        EXPECT_TRUE(pass.UserData().GetLevel(level).isClaimedFree) << "level " << level;
        // The premium track was not bought, so the sweep must leave its claims open even on levels
        // that are reached.
        EXPECT_FALSE(pass.UserData().GetLevel(level).isClaimedPremium1) << "level " << level;
    }
    EXPECT_FALSE(pass.UserData().GetLevel(3).isClaimedFree);
    // With everything reached now claimed, the badge goes out although higher levels remain.
    EXPECT_FALSE(hero.CanShowNotiPass());
}

TEST_F(HeroEventTest, OnlyTheSecondEventsSummonBadgeCountsHeldScrollsAndItsPoolShowsWhileItRuns) {
    Calendar(4, 4, true);
    GachaController& gacha = Hub().Shop().GetGachaShop(GachaType::EventSummonSroll);
    // A free draw would light the badge by itself. Pushing its time a day ahead leaves the held
    // scroll as the one thing that can tell the two events apart.
    gacha.UserData().timeEventSummonScroll = Progress::NowInSeconds() + Day; // The free draw is taken.
    SetScrolls(1);
    EXPECT_FALSE(Hero().CanShowNotiGacha());
    EXPECT_TRUE(Hero2().CanShowNotiGacha());
    EXPECT_TRUE(Hero2().CanShowButtonMainMenu(false));
    Calendar(4, 4, false);
    EXPECT_FALSE(Hero2().CanShowButtonMainMenu(false));
    EXPECT_TRUE(Hero().CanShowButtonMainMenu(false));
}

// Asking and refreshing are kept apart: the question about the button may be put at any time
// without touching the save, and the refresh is the call that writes to it.
TEST_F(HeroEventTest, TheMainMenusTestOnlyAnswersAndItsRefreshRunsTheResetAndTheDay) {
    HeroEventController& hero = Hero();
    EventHeroProgress& record = hero.UserData();
    record.seasonId = 2; // Of an older campaign than the calendar's 4.
    SetScrolls(5);
    EXPECT_TRUE(hero.CanShowButtonMainMenu(false));
    EXPECT_EQ(record.seasonId, 2) << "asking whether the button shows resets nothing";
    EXPECT_EQ(Scrolls(), 5);
    hero.RefreshForMainMenu();
    EXPECT_EQ(record.seasonId, 4);
    EXPECT_EQ(Scrolls(), 0);
    // The reset clears the logins to 0 and the day step after it adds one. In the opposite order
    // the new campaign's first day would be lost.
    EXPECT_EQ(record.dailyLogin, 1) << "the new campaign's first day counted";
}

TEST_F(HeroEventTest, TheFreeDrawCountsDownToTheTimeItStoredNotToMidnight) {
    UIManager& ui = *GameManager::Ins()->UI();
    ui.RequestOpenWindow(WindowID::EventHero);
    Step(2);
    Window& window = *ui.GetWindow<EventHeroWindow>(WindowID::EventHero);
    GachaController& gacha = Hub().Shop().GetGachaShop(GachaType::EventSummonSroll);
    // A draw stored a time that is not the end of a day: 3 hours and 20 minutes from now.
    const std::int64_t next = Progress::NowInSeconds() + 12000;
    gacha.UserData().timeEventSummonScroll = next;
    // The stored time was changed behind the open window's back, so the draws panel has to be
    // refreshed by hand before its countdown is read.
    window.node().FindDescendant("heroDraws")->RequireComponent<UIEventGachaCommander>().Refresh();
    const UITimeRemain& countdown = window.node().FindDescendant("heroFreeIn")->RequireComponent<UITimeRemain>();
    EXPECT_TRUE(countdown.node().activeInHierarchy());
    EXPECT_EQ(countdown.timeRemain(), next - Progress::NowInSeconds());
}

// The shipped calendar runs an open event for decades: its button tells no countdown of thousands of days, while an
// end within the year is counted down.
TEST_F(HeroEventTest, TheButtonCountsDownAnEndWithinTheYearAndNotOneDecadesAway) {
    Node* found = GameManager::Ins()->UI()->GetWindow(WindowID::Home)->node().FindDescendant("buttonEventHero");
    ASSERT_NE(found, nullptr);
    ButtonEvent& button = found->RequireComponent<ButtonEvent>();
    // Refreshes the button first, since a new calendar does not show on it until then. The label's
    // parent is what gets switched, so its state is read rather than the label's own, while the
    // button itself must stay visible in both cases.
    const auto countdownShown = [&] {
        button.Refresh();
        EXPECT_TRUE(button.node().activeSelf());
        return button.node().FindDescendant("eventHeroLeft")->parent()->activeSelf();
    };
    EXPECT_FALSE(countdownShown());
    // Twenty days after today's midnight, well within the year, in place of the default end in
    // 2099.
    Calendar(4, 4, false, Iso(Progress::NowInSeconds() / Day * Day + 20 * Day));
    EXPECT_TRUE(countdownShown());
}

// The win that opens the hero events announces them while one of them has time left, and not once both are over.
TEST_F(HeroEventTest, TheWinThatOpensTheHeroEventsAnnouncesThemOnlyWhileOneHasTimeLeft) {
    const FeaturedUnlockConfig& rule = *Progress::config()->Get<FeatureConfig>().features.Find(FeatureType::EventHero);
    ASSERT_TRUE(rule.showPopup);
    std::vector<FeatureType>& queue = Shared<GameSetup>().features;
    // Empties the queue before each try, so an announcement left from an earlier try cannot pass
    // for a new one.
    const auto announced = [&] {
        queue.clear();
        UnlockedFeatureWindow::QueueFeaturesOfFirstWin(rule);
        return std::ranges::find(queue, FeatureType::EventHero) != queue.end();
    };
    EXPECT_TRUE(announced());
    Calendar(4, 4, false, Iso(Progress::NowInSeconds() - 60)); // Both ended a minute ago.
    EXPECT_FALSE(announced());
    Calendar(4, 4, false, Iso(Progress::NowInSeconds() + 60)); // A minute left.
    EXPECT_TRUE(announced());
    // The queue belongs to the shared game setup, so it is left empty instead of carrying the last
    // announcement onward.
    queue.clear();
}

// The summon and its details show the featured commander raised to the showcase level and read as owned, on a record
// of its own: the player, who owns no such commander, still owns none.
TEST_F(HeroEventTest, TheSummonShowsTheFeaturedCommanderAtTheShowcaseLevelOnARecordOfItsOwn) {
    UIManager& ui = *GameManager::Ins()->UI();
    ui.RequestOpenWindow(WindowID::EventHero);
    Step(2);
    auto& window = *ui.GetWindow<EventHeroWindow>(WindowID::EventHero);
    // Its model stands on the home stage while the summon's tab shows, back after its details were looked at.
    const auto standing = [] {
        const HomeStage* stage = Shortcut::HomeStage();
        return stage && stage->isVisible() && stage->commander() ? stage->commander()->commanderID() : CommanderID{};
    };
    Step(3);
    EXPECT_EQ(standing(), CommanderID::SwordSA);
    window.OnClickTab(1);
    Step(3);
    EXPECT_EQ(standing(), CommanderID{}) << "not behind the quests";
    window.OnClickTab(0);
    Step(3);
    EXPECT_EQ(standing(), CommanderID::SwordSA);
    window.node().FindDescendant("heroDetails")->RequireComponent<Button>().onClick();
    Step(2);
    const CommanderController* shown =
        window.node().FindDescendant("heroSummon")->RequireComponent<UIEventHeroGacha>().Showcase();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(ui.GetWindow(WindowID::CommanderInfo)->IsOpen());
    EXPECT_EQ(shown->commanderID(), CommanderID::SwordSA);
    EXPECT_TRUE(shown->IsOwned());
    EXPECT_EQ(shown->GetLevel(), CommanderController::ShowcaseLevel());
    EXPECT_GT(shown->GetLevel(), 60) << "past the first star's cap";
    EXPECT_LE(shown->GetLevel(), shown->GetLevelMax()) << "with the stars that allow it";
    // The player's own controller for this commander describes one that is not owned, so its power
    // must fall below the raised showcase's.
    EXPECT_GT(shown->GetPower(), Hub().GetCommander(CommanderID::SwordSA).GetPower());
    // The raised level must not leak into the save: no team was added, and the event still reads
    // level 0 for the player.
    EXPECT_EQ(Progress::data()->formation().GetTeam(CommanderID::SwordSA), nullptr);
    EXPECT_EQ(Hero().CommanderLevel(), 0);
    // The tab itself shows its level, power and main stats.
    const auto text = [&](const char* id) {
        return window.node().FindDescendant(id)->RequireComponent<Label>().text();
    };
    // The expected texts are built with the same formatting calls from the showcase's own values,
    // so the checks hold whatever the configured stats are.
    EXPECT_EQ(text("heroStatLevel"), shown->GetLocalizeLevelShort());
    EXPECT_EQ(text("heroStatPower"), NumberExtensions::FormatNumber(shown->GetPower(), 1));
    EXPECT_EQ(text("heroStatHealth"), NumberExtensions::FormatNumber(shown->GetStat(StatID::Health), 1));
    // Closing the details must bring the model back to the stage while the event's window is still
    // open underneath. Closing that window as well must then clear the stage.
    ui.RequestHideWindow(WindowID::CommanderInfo);
    Step(3);
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(standing(), CommanderID::SwordSA);
    ui.RequestHideWindow(WindowID::EventHero);
    Step(3);
    EXPECT_EQ(standing(), CommanderID{}) << "the stage goes with the window";
}

// The developer hooks act only with the debug right: the event then ends 10 s on and its window closes by itself,
// and the pass follows a level typed for the featured commander.
TEST_F(HeroEventTest, TheDeveloperHooksEndTheEventInTenSecondsAndSetTheCommandersLevelOnlyWithTheDebugRight) {
    UIManager& ui = *GameManager::Ins()->UI();
    ui.RequestOpenWindow(WindowID::EventHero);
    Step(2);
    auto& window = *ui.GetWindow<EventHeroWindow>(WindowID::EventHero);
    auto& pass = window.node().FindDescendant("heroPass")->RequireComponent<UIEventHeroPass>();
    Progress::data()->formation().teams().emplace_back(99, CommanderID::SwordSA, 12);
    // Taken before the refused calls, so that an unchanged remaining time proves the hook did
    // nothing.
    const std::int64_t left = Hero().GetTimeRemain();

    window.TestEndEvent();
    pass.Test(30);
    EXPECT_EQ(Hero().GetTimeRemain(), left) << "refused in a plain run";
    EXPECT_EQ(Hero().CommanderLevel(), 12);

    Shared<GameSetup>().TurnOnDebug();
    pass.Test(30);
    EXPECT_EQ(Hero().CommanderLevel(), 30);
    // Setting the level also carries it into the pass at once, without a separate refresh.
    EXPECT_EQ(Hero().LevelPass()->UserData().exp, 30);
    pass.Test(0); // Out of range: nothing.
    EXPECT_EQ(Hero().CommanderLevel(), 30);
    window.TestEndEvent();
    EXPECT_EQ(Hero().GetTimeRemain(), 10);
    // Nine seconds leave one of the ten, so the window must still be open. Four more make 13,
    // three past the end, which gives the window time to notice and close.
    RunFor(9);
    EXPECT_TRUE(window.IsOpen());
    RunFor(4);
    EXPECT_FALSE(window.IsOpen()) << "an event's window closes itself at its event's end";
}

} // namespace
} // namespace ostrabay

#include "events/raid/BossRaidController.h"
#include "events/raid/BossRaidWindow.h"

#include "data/config/GameConfig.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/home/QuestsConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "events/calendar/ButtonEvent.h"
#include "fixtures/EventCalendar.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "home/quests/AllQuestController.h"
#include "shop/ShopServices.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "support/ScreenCheck.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

// The whole game on the home screen with the boss raid in its `season`-th season of six days and a day's pause.
class BossRaidTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        Shortcut::Campaign()->ChapterIdMax = 2; // Past where the raid opens.
        OpenInSeason(0);
    }
    static void OpenInSeason(int season) {
        EventCalendar::LoadSynced(
            {EventCalendar::Entry(EventConfigType::BossRaid, EventCalendar::DaysAgo(7 * season), 6, 1)});
        Raid().CheckAndReset();
    }
    static BossRaidController& Raid() { return *GameManager::Ins()->Controller()->Event<BossRaidController>(); }
    static int Tickets() { return Progress::data()->inventory().GetQuantity(RewardID::WheelTicket, 0); }
    static void SetTickets(int amount) {
        Progress::data()->inventory().GetInventoryUserData(RewardID::WheelTicket).GetItems(0).value = amount;
    }
    // A wheel of one slot, so that every draw lands on it.
    static void OneSlot(int cost, int point) {
        Progress::config()->BossRaid().luckyWheel = {LuckyWheelConfig{}};
        LuckyWheelConfig& slot = Progress::config()->BossRaid().luckyWheel.front();
        slot.rate = 1;
        slot.wheelTicketCost = cost;
        slot.point = point;
    }
};

TEST_F(BossRaidTest, ASpinCostsTheDrawnSlotsTicketsAndOneThatCannotBePaidSpendsNothing) {
    BossRaidController& raid = Raid();
    const std::vector<LuckyWheelConfig> shipped = raid.Config().luckyWheel;
    ASSERT_EQ(shipped.size(), 10u) << "the wheel's art has ten slices";
    BossRaidProgress& record = raid.UserData();

    OneSlot(3, 40);
    SetTickets(2);
    EXPECT_FALSE(raid.StartSpin(false));
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(raid.SpinningSlot(), -1) << "the wheel does not turn";

    SetTickets(5);
    ASSERT_TRUE(raid.StartSpin(false));
    EXPECT_FALSE(raid.StartSpin(false)) << "a press while the wheel turns";
    EXPECT_TRUE(raid.CompleteSpin());
    EXPECT_FALSE(raid.CompleteSpin()) << "a spin books once";
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(record.spinPoint, 40);
    EXPECT_EQ(record.countSpinWheel, 1);

    OneSlot(0, 5);
    ASSERT_TRUE(raid.StartSpin(false));
    raid.CompleteSpin();
    EXPECT_TRUE(record.isSpinFree) << "a slot that costs nothing makes the next spin free";
    OneSlot(3, 10);
    SetTickets(0);
    ASSERT_TRUE(raid.StartSpin(false)) << "a free spin needs no tickets, whatever it lands on";
    raid.CompleteSpin();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_FALSE(record.isSpinFree);
    Progress::config()->BossRaid().luckyWheel = shipped;
}

TEST_F(BossRaidTest, TheRaidsQuestsCountWhileItIsOpenAndStartOverWithTheSeason) {
    AllQuestController& quests = GameManager::Ins()->Controller()->Quest();
    ASSERT_FALSE(quests.BossRaid.Quests.empty());
    QuestController& kill = *quests.BossRaid.Quests.front();
    quests.Trigger(kill.Config().questType, 1);
    const int counted = kill.UserData().Count;
    EXPECT_GT(counted, 0) << "the open raid's quests count";

    EventCalendar::LoadSynced({});
    quests.Trigger(kill.Config().questType, 1);
    EXPECT_EQ(kill.UserData().Count, counted) << "a shut raid's do not";

    OpenInSeason(1);
    EXPECT_EQ(kill.UserData().Count, 0) << "a new season starts them over";
    EXPECT_EQ(Raid().UserData().seasonId, 1);
}

TEST_F(BossRaidTest, ABoughtBundleCountsOnTheRecordOfTheRunningSeason) {
    BossRaidController& raid = Raid();
    ASSERT_EQ(raid.GetAllBundle().size(), 8u);
    for (EventBundleController* bundle : raid.GetAllBundle())
        EXPECT_EQ(bundle->Config().shopItemType, ShopItemType::IAP);
    const int id = raid.GetAllBundle().front()->BundleId();
    raid.UserData().GetBundle(id).value = 1;
    OpenInSeason(2);
    EXPECT_EQ(raid.UserData().GetBundle(id).value, 0) << "the season clears the counts";
    Shared<ShopServices>().buyEventBundle(IAPPackageID::BossRaid_01, id);
    EXPECT_EQ(Progress::data()->bossRaid.GetBundle(id).value, 1) << "counted on the record the save holds";
}

// The raid's button keeps its place on the main menu: locked or shut it takes its inactive look, with its lock and
// without a countdown, and a tap opens nothing; open, its active look and the season's time left.
TEST_F(BossRaidTest, TheMainMenusButtonStaysInItsInactiveLookWhileTheRaidCannotBePlayed) {
    UIManager& ui = *GameManager::Ins()->UI();
    Node& button = *ui.GetWindow(WindowID::Home)->node().FindDescendant("buttonBossRaid");
    Node& lock = *button.FindDescendant("menuButtonLock");
    Node& countdown = *button.FindDescendant("raidLeft")->parent();
    const auto refresh = [&] { button.RequireComponent<ButtonEvent>().Refresh(); };

    refresh();
    EXPECT_TRUE(button.activeSelf());
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_TRUE(countdown.activeSelf());

    Shortcut::Campaign()->ChapterIdMax = 0; // Before the raid's feature opens.
    refresh();
    EXPECT_TRUE(button.activeSelf()) << "the button keeps its place";
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_FALSE(countdown.activeSelf());
    button.RequireComponent<ButtonEvent>().OnClickButton();
    Step(2);
    EXPECT_FALSE(ui.GetWindow(WindowID::BossRaid) && ui.GetWindow(WindowID::BossRaid)->IsOpen());

    Shortcut::Campaign()->ChapterIdMax = 2;
    EventCalendar::LoadSynced({}); // No raid in the calendar.
    refresh();
    EXPECT_TRUE(button.activeSelf());
    EXPECT_TRUE(lock.activeSelf());
}

// In the day's pause after a season the raid stays open on that season's record: its button counts nothing down,
// and its window says when the next season begins instead of a countdown stuck at zero.
TEST_F(BossRaidTest, InThePauseBetweenSeasonsTheRaidSaysWhenTheNextBegins) {
    EventCalendar::LoadSynced({EventCalendar::Entry(EventConfigType::BossRaid, EventCalendar::DaysAgo(6), 6, 1)});
    Raid().CheckAndReset();
    UIManager& ui = *GameManager::Ins()->UI();
    Node& button = *ui.GetWindow(WindowID::Home)->node().FindDescendant("buttonBossRaid");
    button.RequireComponent<ButtonEvent>().Refresh();
    EXPECT_FALSE(button.FindDescendant("raidLeft")->parent()->activeSelf());
    EXPECT_FALSE(button.FindDescendant("menuButtonLock")->activeSelf()) << "still open";

    button.RequireComponent<ButtonEvent>().OnClickButton();
    Step(2);
    BossRaidWindow* raid = ui.GetWindow<BossRaidWindow>(WindowID::BossRaid);
    ASSERT_TRUE(raid && raid->IsOpen());
    // The entry began six days ago at midnight: the pause has half its day left, at noon.
    EXPECT_THAT(raid->node().FindDescendant("raidTime")->RequireComponent<Label>().text(),
                testing::StartsWith("Starts in 11h"));
    ExpectReadable(raid->node(), "BossRaidInThePause");
    // The longest of the languages' sentences still fits its pill.
    const Label& time = raid->node().FindDescendant("raidTime")->RequireComponent<Label>();
    for (const char* language : {"Malay", "Russian", "Vietnamese", "German"}) {
        Shared<Localization>().SetLanguage(language);
        raid->Refresh();
        EXPECT_LE(time.layout()->size.x, time.rectTransform().size().x) << language << ": " << time.text();
    }
    Shared<Localization>().SetLanguage("English");
}

} // namespace
} // namespace ostrabay

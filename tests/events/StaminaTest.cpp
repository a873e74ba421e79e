/*
 * Plays the stamina event through the whole home game, with the save as the state the tests and
 * the controller share. The fixture loads a server calendar that puts the event on a chosen day
 * and season, then lets the controller settle its record on that season. Tests set quantities,
 * pass levels and progress points directly in the save, act through the controller or the general
 * spending call, and read the same save back. The calendar has to be loaded before the controller
 * is asked to reset or refresh, because it decides whether the event shows and which season is
 * running.
 */
#include "events/stamina/EventStaminaController.h"

#include "data/config/GameConfig.h"
#include "data/events/EventStaminaConfigAsset.h"
#include "engine/core/Shared.h"
#include "events/calendar/ServerManager.h"
#include "fixtures/EventCalendar.h"
#include "fixtures/HomeGameTest.h"
#include "home/campaign/CampaignController.h"
#include "shop/passes/GamePassController.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <gtest/gtest.h>

#include <iterator>

namespace ostrabay {
namespace {

using Payment = EventStaminaController::Payment;

// The whole game on the home screen with the stamina event on day `day` of a week-long season. The seasons are
// numbered past the shipped calendar's, which the save already follows.
class StaminaTest : public HomeGameTest {
protected:
    // The order matters: the chapter and the calendar are in place before CheckAndReset, so the
    // record starts in the season under test and later resets see a change only when a test loads
    // another calendar.
    void SetUp() override {
        HomeGameTest::SetUp();
        Shortcut::Campaign()->ChapterIdMax = 2; // Past where the event opens.
        OpenOnDay(3, FirstSeason);
        Stamina().CheckAndReset();
    }
    static constexpr int FirstSeason = 1000;
    // Turns a day and season into a start date for a repeating seven-day entry. Day 3 of season
    // 1000 starts 3 + 7 * 1000 = 7003 days ago, which is 1000 whole weeks and 3 days.
    static void OpenOnDay(int day, int season) {
        EventCalendar::LoadSynced(
            {EventCalendar::Entry(EventConfigType::Stamina, EventCalendar::DaysAgo(day + 7 * season), 7)});
    }
    static EventStaminaController& Stamina() {
        return *GameManager::Ins()->Controller()->Event<EventStaminaController>();
    }
    static int Count(RewardID type) { return Progress::data()->inventory().GetQuantity(type, 0); }
    // Overwrites the quantity instead of adding to it, so a test knows the exact balance whatever
    // the new save or earlier rewards held.
    static void Set(RewardID type, int amount) {
        Progress::data()->inventory().GetInventoryUserData(type).GetItems(0).value = amount;
    }
    static BattlePassUserData& PassRecord() {
        return Progress::data()->battlePass.GetBattlePass(BattlePassType::EventStamina);
    }
    // Rises with every point of exp the pass takes.
    static int PassStanding() { return PassRecord().level * 1000 + PassRecord().exp; }
};

TEST_F(StaminaTest, TheLoginCalendarGivesTodayFreeMissedDaysForGemsAndATakenDayOnceMoreForAVideo) {
    EventStaminaController& stamina = Stamina();
    ASSERT_EQ(stamina.Day(), 3);
    ASSERT_EQ(stamina.LoginDays(), 7) << "a login row for every day of the week-long season";
    struct Case {
        int day;
        bool free, gem, ads;
    };
    // Today is day 3, so 0 and 2 are missed days, open for gems, and 4 and 6 are still to come and
    // closed in all three ways. No day offers the video yet, because none has been taken.
    for (const Case& test : {Case{0, false, true, false}, Case{2, false, true, false}, Case{3, true, true, false},
                             Case{4, false, false, false}, Case{6, false, false, false}}) {
        EXPECT_EQ(stamina.CanClaimDailyLoginNormal(test.day), test.free) << test.day;
        EXPECT_EQ(stamina.CanClaimDailyLoginGem(test.day), test.gem) << test.day;
        EXPECT_EQ(stamina.CanClaimDailyLoginAds(test.day), test.ads) << test.day;
    }
    EXPECT_TRUE(stamina.CanShowNoticeDailyLogin());

    // The amount held before is kept because only the rise matters; how many tickets a day pays is
    // left to the shipped data.
    const int tickets = Count(RewardID::StaminaTicket);
    stamina.ClaimDailyLogin(3);
    EXPECT_GT(Count(RewardID::StaminaTicket), tickets) << "the shipped calendar pays tickets";
    EXPECT_FALSE(stamina.CanClaimDailyLoginNormal(3));
    EXPECT_TRUE(stamina.CanClaimDailyLoginAds(3)) << "a taken day, once more for a video";
    EXPECT_FALSE(stamina.CanShowNoticeDailyLogin());

    // A claim that cannot be paid must leave the day untaken. With 5 gems it returns false and day
    // 1 stays on offer; with 100 it goes through, takes the configured price once and closes the
    // gem offer.
    Set(RewardID::Gem, 5);
    EXPECT_FALSE(stamina.ClaimDailyLoginGem(1, false)) << "too few gems";
    EXPECT_TRUE(stamina.CanClaimDailyLoginGem(1));
    Set(RewardID::Gem, 100);
    EXPECT_TRUE(stamina.ClaimDailyLoginGem(1, false));
    EXPECT_EQ(Count(RewardID::Gem), 100 - stamina.Config().GemSpentDailyLogin);
    EXPECT_FALSE(stamina.CanClaimDailyLoginGem(1));
}

TEST_F(StaminaTest, ASpinIsPaidOnceAsItStartedAndATenSpinWaitsForTheRunningSpin) {
    EventStaminaController& stamina = Stamina();
    EventStaminaProgress& record = stamina.UserData();
    // Points on the gacha track are compared with this starting value, since each booked spin adds
    // one.
    const int track = Progress::data()->GetProgress(ProcessType::EventStaminaGacha).point;
    record.canGachaWheelFree = true;
    // Twelve tickets cover one run of ten with two left over, provided the free spin before it
    // takes none.
    Set(RewardID::StaminaTicket, 12);
    Set(RewardID::Gem, 0);

    ASSERT_TRUE(stamina.StartSpin(false));
    EXPECT_FALSE(stamina.StartSpin(false)) << "a second press while the light walks";
    EXPECT_FALSE(stamina.StartTenSpins(Payment::Ticket, false)) << "a ten-spin while one spin runs";
    ASSERT_EQ(stamina.RunLength(), 1);
    // Starting a run only reserves the wheel; the price and the rewards are booked here. The
    // running state is cleared in the same call, which is why the second call finds nothing to
    // book.
    EXPECT_TRUE(stamina.CompleteRun());
    EXPECT_FALSE(stamina.CompleteRun()) << "a run books once";
    EXPECT_EQ(Count(RewardID::StaminaTicket), 12) << "the day's free spin takes no ticket";
    EXPECT_FALSE(record.canGachaWheelFree);
    EXPECT_EQ(stamina.NextPayment(), Payment::Ticket);

    // The ticket check ends the loop after one run: 12 - 10 = 2, which is below 10. If the run
    // took no tickets, a second one would start and the point total below would be 21 too high by
    // ten.
    for (int run = 0; run < 2 && Count(RewardID::StaminaTicket) >= 10; ++run) {
        ASSERT_TRUE(stamina.StartTenSpins(Payment::Ticket, false));
        EXPECT_EQ(stamina.RunLength(), 10);
        stamina.CompleteRun();
    }
    EXPECT_EQ(Count(RewardID::StaminaTicket), 2) << "one run of ten, paid once; the second lacked tickets";
    // One free spin and ten paid ones make 11; the refused presses add nothing.
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::EventStaminaGacha).point, track + 11);
    EXPECT_FALSE(stamina.StartTenSpins(Payment::Gem, false)) << "no gems";
    EXPECT_FALSE(stamina.IsSpinning());

    Set(RewardID::StaminaTicket, 1);
    // One ticket is enough to start, but the payment is taken at completion, when none is left.
    // The run must then fail as a whole and not fall back to gems.
    ASSERT_TRUE(stamina.StartSpin(false));
    Set(RewardID::StaminaTicket, 0); // Spent elsewhere while the light walked.
    const int gems = Count(RewardID::Gem);
    EXPECT_FALSE(stamina.CompleteRun()) << "a run whose price is gone pays nothing and grants nothing";
    EXPECT_EQ(Count(RewardID::Gem), gems);
    // A failed run still releases the wheel, otherwise no later spin could start.
    EXPECT_FALSE(stamina.IsSpinning());
}

TEST_F(StaminaTest, ARunGrantsTheRewardsOfItsOwnDrawnSlots) {
    EventStaminaController& stamina = Stamina();
    Set(RewardID::StaminaTicket, 10);
    // Starting from zero coins makes the final quantity equal to what the run granted.
    Set(RewardID::Coin, 0);
    ASSERT_TRUE(stamina.StartTenSpins(Payment::Ticket, false));
    int coins = 0;
    // The slots are drawn when the run starts, so they can be read before it completes. The sum
    // has to be taken here, while the run still exists, and a slot drawn twice counts twice.
    for (int spin = 0; spin < stamina.RunLength(); ++spin)
        for (const BaseItem& reward : stamina.Slot(stamina.RunSlot(spin))->rewards)
            if (reward.Type == RewardID::Coin)
                coins += reward.Amount;
    stamina.CompleteRun();
    EXPECT_EQ(Count(RewardID::Coin), coins);
}

TEST_F(StaminaTest, SpentEnergyFillsThePassOnlyWhileTheEventShows) {
    const int exp = PassStanding();
    Set(RewardID::Energy, 100);
    // Energy is spent through the game's general spending call, not through the controller, so
    // this also covers the link from spending to the pass.
    GameUtils::SpentData(BaseItem(RewardID::Energy, 5), "test");
    const int afterOpen = PassStanding();
    EXPECT_GT(afterOpen, exp);

    // An empty calendar shuts the event. The same 5 energy are spent again, so the calendar is the
    // only difference between the two halves.
    EventCalendar::LoadSynced({});
    GameUtils::SpentData(BaseItem(RewardID::Energy, 5), "test");
    EXPECT_EQ(PassStanding(), afterOpen) << "a shut event's pass takes nothing";
}

// A first level already earned (exp held that the pass never settled) is reached at the home screen's visit, and
// only while the event shows.
TEST_F(StaminaTest, TheHomeScreensVisitSettlesAFirstLevelAlreadyEarned) {
    PassRecord().level = 0;
    PassRecord().exp = 12; // The first level asks 10.
    // The shut case goes first because it must leave the record untouched for the open case that
    // follows.
    EventCalendar::LoadSynced({});
    Stamina().RefreshForMainMenu();
    EXPECT_EQ(PassRecord().level, 0) << "a shut event's pass is left alone";
    OpenOnDay(3, FirstSeason);
    Stamina().RefreshForMainMenu();
    EXPECT_EQ(PassRecord().level, 1);
    // The level's price is taken from the exp held and the rest carries over: 12 - 10 = 2.
    EXPECT_EQ(PassRecord().exp, 2);
}

TEST_F(StaminaTest, ANewSeasonMailsTheTicketsAsCoinsAndStartsRecordTracksAndPassOver) {
    EventStaminaController& stamina = Stamina();
    const int season = stamina.UserData().seasonId;
    // The claim and the values below fill each place that the new season has to clear, so the
    // zeros checked later cannot be values that were never set.
    stamina.ClaimDailyLogin(3);
    Set(RewardID::StaminaTicket, 9);
    Progress::data()->GetProgress(ProcessType::EventStaminaGacha).point = 40;
    Progress::data()->GetProgress(ProcessType::EventStamina).point = 25;
    PassRecord().level = 4;
    PassRecord().isActivePremium1 = true;
    const size_t mails = Progress::data()->mail.mails.size();

    // This start lies 7007 days back, exactly 1001 weeks, so the season number goes up by one and
    // the day returns to 0.
    OpenOnDay(0, FirstSeason + 1); // The next season's first day.
    stamina.CheckAndReset();
    // The record is fetched again after the reset, since a reference taken before it may not point
    // at the record the save now holds.
    EventStaminaProgress& record = stamina.UserData();
    EXPECT_EQ(record.seasonId, season + 1);
    EXPECT_EQ(Count(RewardID::StaminaTicket), 0);
    ASSERT_EQ(Progress::data()->mail.mails.size(), mails + 1);
    // The size check above proves that one mail was added; the last entry is then read as that
    // mail.
    const MailUserData& mail = std::prev(Progress::data()->mail.mails.end())->second;
    ASSERT_EQ(mail.rewards.size(), 1u);
    // The nine leftover tickets are converted at the configured rate, so the old currency does not
    // carry into the new season.
    EXPECT_EQ(mail.rewards[0].Amount, 9 * stamina.Config().StaminaTicketToCoin);
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::EventStaminaGacha).point, 0);
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::EventStamina).point, 0);
    EXPECT_EQ(PassRecord().level, 0);
    EXPECT_FALSE(PassRecord().isActivePremium1);
    EXPECT_TRUE(stamina.CanClaimDailyLoginNormal(0)) << "the calendar starts over on the new record";
    stamina.ClaimDailyLogin(0);
    EXPECT_EQ(record.GetDailyLogin(0).value, 1) << "claims land on the record the save holds now";
}

TEST_F(StaminaTest, ABrokenOrMissingOrNotYetStartedCalendarKeepsTheEventHiddenAndItsRecord) {
    EventStaminaController& stamina = Stamina();
    stamina.ClaimDailyLogin(3);
    const int season = stamina.UserData().seasonId;
    // A negative number of days ago lies ahead: this entry is well formed but starts ten days from
    // now.
    const std::string later = EventCalendar::Entry(EventConfigType::Stamina, EventCalendar::DaysAgo(-10), 7);
    // Three ways to have no running season: text that does not parse, a valid list with no
    // entries, and a list whose single entry has not started.
    for (const std::string& calendar : {std::string("{not json"), std::string("[]"), "[" + later + "]"}) {
        Shared<ServerManager>().LoadData(true, calendar);
        // Having no current season must not count as a season change. If it did, the reset would
        // wipe the day 3 claim and a player would lose progress to a bad download.
        stamina.CheckAndReset();
        EXPECT_FALSE(stamina.CanShowButtonMainMenu(false)) << calendar;
        EXPECT_EQ(stamina.UserData().seasonId, season) << calendar;
        EXPECT_EQ(stamina.UserData().GetDailyLogin(3).value, 1) << calendar;
        // The day is checked only when the controller holds no server entry. If a calendar leaves
        // it one, nothing is asserted about the day.
        if (!stamina.ConfigServer())
            EXPECT_EQ(stamina.Day(), -1) << calendar;
    }
}

} // namespace
} // namespace ostrabay

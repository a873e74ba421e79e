/*
 * Exercises the seven-day login reward in a started game, from the stored record through the page
 * and window down to the coin balance. The fixture boots the game, after which a test writes the
 * live record, acts through the controller, the page or a button, and compares coins and flags
 * with what they were before. Record, inventory and feature rules are reached through Progress, so
 * a change made by a test is at once what the window and controller work on. An open request needs
 * an engine step before its window is used.
 */
#include "app/Game.h"
#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "home/daily/DailyLoginController.h"
#include "home/daily/DailyLoginWindow.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

#include <string>

namespace ostrabay {
namespace {

// The first day's reward, as the login week is authored.
constexpr int FirstDayCoins = 2000;

class DailyLoginTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        // The UI manager is fetched only after start-up has had time to run, and what start-up
        // logged is taken out before a test body begins.
        RunFor(4);
        ui = GameManager::Ins()->UI();
        log.TakeErrors();
    }

    // The rule stays active in both cases and only its level moves. The closed case counts on the
    // test's progress not having reached 5.
    void SetFeatureOpen(bool open) {
        FeaturedUnlockConfig& rule = Progress::config()->Get<FeatureConfig>().features[FeatureType::DailyLogin];
        rule.isActive = true;
        rule.level = open ? 0 : 5;
    }
    DailyLoginWindow& Open() {
        ui->RequestOpenWindow(WindowID::DailyLogin);
        Step();
        return *ui->GetWindow<DailyLoginWindow>(WindowID::DailyLogin);
    }
    // An element under a hidden parent counts as hidden, and so does an id that is not found. A
    // mistyped id therefore reads as '-' and does not stop the test.
    bool IsShown(const Window& window, const std::string& id) {
        const Node* found = window.node().FindDescendant(id);
        return found && found->activeInHierarchy();
    }
    // claim button, glow, ad button, claimed mark: one letter each, '-' when hidden.
    std::string Marks(const Window& window, int day) {
        const std::string at = "day" + std::to_string(day);
        std::string marks;
        marks += IsShown(window, at + "Claim") ? 'C' : '-';
        marks += IsShown(window, at + "Glow") ? 'G' : '-';
        marks += IsShown(window, at + "Ads") ? 'A' : '-';
        marks += IsShown(window, at + "Claimed") ? 'X' : '-';
        return marks;
    }
    int Coins() { return Progress::data()->inventory().GetQuantity(RewardID::Coin, 0); }
    // A reference into the live progress, so an assignment through it changes what the game sees.
    DailyLoginProgress& record() { return Progress::data()->dailyLogin; }

    UIManager* ui = nullptr;
};

TEST_F(DailyLoginTest, EachDayShowsWhatItStillOffers) {
    // Days count from zero: 0 and 1 lie behind, 2 is today, and 3 to 6 are still to come.
    record().dayCanClaim = 2;
    // With its video used up, day 0 has nothing left to offer and shows only the claimed mark,
    // while day 1 keeps its ad button.
    record().GetClaimedAds(0).Claim();
    Window& window = Open();
    EXPECT_EQ(Marks(window, 0), "---X");
    EXPECT_EQ(Marks(window, 1), "--A-") << "an earlier day whose video is still there";
    EXPECT_EQ(Marks(window, 2), "CG--");
    for (int day = 3; day < 7; ++day)
        EXPECT_EQ(Marks(window, day), "----") << day;

    // No step follows the click, so the page must have redrawn by the time the handler returns.
    // Claim and glow give way to the ad button, since today's video is still unused.
    window.node().FindDescendant("day2Claim")->RequireComponent<Button>().onClick();
    EXPECT_EQ(Marks(window, 2), "--A-");
    EXPECT_TRUE(record().isClaimed);
}

TEST_F(DailyLoginTest, TodayPaysOnceAndNoOtherDayPays) {
    record().dayCanClaim = 0;
    const int before = Coins();
    // The refused claim for tomorrow comes first, so the unchanged balance belongs to it alone.
    EXPECT_FALSE(DailyLoginController::Claim(1));
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(DailyLoginController::Claim(0));
    EXPECT_FALSE(DailyLoginController::Claim(0));
    EXPECT_EQ(Coins(), before + FirstDayCoins);

    // A video pays a day reached so far once more, once; tomorrow has none yet.
    EXPECT_FALSE(DailyLoginController::ClaimAds(1));
    EXPECT_TRUE(DailyLoginController::ClaimAds(0));
    EXPECT_FALSE(DailyLoginController::ClaimAds(0));
    // One claim and one video, 2000 coins each, make 4000. The three refused calls add nothing.
    EXPECT_EQ(Coins(), before + 2 * FirstDayCoins);
}

TEST_F(DailyLoginTest, TheClaimButtonOfTodayPaysThroughThePage) {
    // The record is left as it is after start-up, so this also relies on fresh progress having day
    // 0 as its claimable day.
    Window& window = Open();
    const int before = Coins();
    auto& page = window.node().FindDescendant("page0")->RequireComponent<UIDailyLogin>();
    page.OnClick(1);
    EXPECT_EQ(Coins(), before);
    page.OnClick(0);
    // The repeated click checks that the page does not pay twice; the sum below allows a single
    // payment.
    page.OnClick(0);
    EXPECT_EQ(Coins(), before + FirstDayCoins);
}

TEST_F(DailyLoginTest, ClosingTheLoginPageClaimsTodayOnlyWhenTheFeatureIsOpen) {
    struct Case {
        bool open;
        int tab;
        bool claims;
    };
    for (const Case c : {Case{false, 0, false}, Case{true, 1, false}, Case{true, 0, true}}) {
        // The cases share one record, so the flag is cleared for each pass and their order does
        // not matter.
        record().isClaimed = false;
        SetFeatureOpen(c.open);
        DailyLoginWindow& window = Open();
        window.OnClickTab(c.tab);
        // Read after the tab change and before closing, so that only what closing pays is counted.
        const int before = Coins();
        window.OnClickButtonClose();
        // The claim comes a delay after the close, so the run goes 0.1 past it. A shorter run
        // would miss the payment in the last case.
        RunFor(DailyLoginWindow::ClaimOnCloseDelay + 0.1);
        EXPECT_FALSE(window.IsOpen());
        EXPECT_EQ(Coins(), before + (c.claims ? FirstDayCoins : 0)) << c.open << c.tab;
        // A day that paid nothing stays open to be claimed.
        EXPECT_EQ(record().isClaimed, c.claims) << c.open << c.tab;
    }
}

TEST_F(DailyLoginTest, TheWeekWaitsForAClaimAndStartsAgainWithEveryVideoBack) {
    DailyLoginProgress& week = record();
    // Nothing has been claimed yet, so two new days in a row leave the index at 0.
    week.NewDay();
    week.NewDay();
    EXPECT_EQ(week.dayCanClaim, 0);
    // The flag has to be set before each new day, or the index would stay put. Seven claimed days
    // take it from 0 up to 6 and back to 0, and the wrap is what makes the used videos claimable
    // again.
    for (int day = 0; day < 7; ++day) {
        week.isClaimed = true;
        week.GetClaimedAds(day).Claim();
        week.NewDay();
    }
    EXPECT_EQ(week.dayCanClaim, 0);
    EXPECT_FALSE(week.isClaimed);
    EXPECT_TRUE(week.GetClaimedAds(3).CanClaim());
}

} // namespace
} // namespace ostrabay

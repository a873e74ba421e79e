/*
 * Tests the mailbox from its controller up to its window: numbering, expiry, the notice badge, and
 * payment by single claim, claim-all and delete-all. Mails are added through the controller with
 * an end time relative to now, and results are read from the id list, the coin balance and the
 * reward window. Actions taken in the window are followed by a step before their effects are
 * checked.
 */
#include "app/Game.h"
#include "engine/scene/Node.h"
#include "home/mail/MailController.h"
#include "home/mail/MailWindow.h"
#include "home/popups/RewardWindow.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t Week = 7 * 86400;

class MailTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        ui = GameManager::Ins()->UI();
        log.TakeErrors();
    }
    std::int64_t Now() { return Progress::NowInSeconds(); }
    int Coins() { return Progress::data()->inventory().GetQuantity(RewardID::Coin, 0); }
    // Returns the new mail's id. A lifetime of zero or less makes a mail that has already expired
    // when it is added.
    int Mail(int coins, std::int64_t endsIn = Week) {
        return MailController::AddMail("ui/mail_title", Now() + endsIn, BaseItem(RewardID::Coin, coins));
    }
    MailWindow& Open() {
        ui->RequestOpenWindow(WindowID::Mail);
        Step();
        return *ui->GetWindow<MailWindow>(WindowID::Mail);
    }
    RewardWindow& Rewards() { return *dynamic_cast<RewardWindow*>(ui->rewardWindow()); }

    UIManager* ui = nullptr;
};

TEST_F(MailTest, IdsOnlyGrowAndExpiredMailsGoAtTheNextListing) {
    EXPECT_EQ(Mail(1), 1);
    EXPECT_EQ(Mail(2), 2);
    // An expired mail still uses up an id. Its end time equals the current second, and the listing
    // below already leaves it out.
    EXPECT_EQ(Mail(3, 0), 3) << "ends this very second";
    EXPECT_EQ(Mail(4, -60), 4);
    EXPECT_THAT(MailController::GetAllMail(), ElementsAre(1, 2));
    MailController::OnDeleteAll();
    // Emptying the box does not restart the numbering: the next id is 5, so an old id is not given
    // out again.
    EXPECT_EQ(Mail(5), 5);
}

TEST_F(MailTest, TheBadgeWantsAnUnclaimedMailWithARewardAndAClaimPaysOnce) {
    EXPECT_FALSE(MailController::CanShowNotice());
    // This mail stays in the box for the whole test, so the badge checks further down also show
    // that it never counts.
    MailController::AddMail("ui/mail_title", Now() + Week, std::vector<BaseItem>{});
    EXPECT_FALSE(MailController::CanShowNotice()) << "a mail without a reward";
    const int id = Mail(100);
    EXPECT_TRUE(MailController::CanShowNotice());
    const int before = Coins();
    EXPECT_TRUE(MailController::OnClaim(id, false));
    EXPECT_FALSE(MailController::OnClaim(id, false));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_FALSE(MailController::CanShowNotice());
}

TEST_F(MailTest, ClaimAllShowsOneRewardWindowAndASecondClaimsNothing) {
    Mail(100);
    Mail(50);
    MailWindow& window = Open();
    const int before = Coins();
    window.OnClaimAll();
    Step();
    EXPECT_EQ(Coins(), before + 150);
    ASSERT_TRUE(Rewards().IsOpen());
    // The rewards stay separate entries, 100 and 50, and are not merged into one of 150.
    EXPECT_EQ(Rewards().rewards().size(), 2u);
    // Closed before the second try, so that an open window afterwards could only come from a new
    // payment.
    Rewards().OnClickButtonClose();
    Step();
    window.OnClaimAll();
    Step();
    EXPECT_FALSE(Rewards().IsOpen());
    EXPECT_EQ(Coins(), before + 150);
}

TEST_F(MailTest, DeletingAllFirstPaysEveryLiveMailAlsoOneThatCameAfterTheListWasDrawn) {
    Mail(100);
    MailWindow& window = Open();
    Node& emptyNote = *window.node().FindDescendant("mailEmpty");
    EXPECT_FALSE(emptyNote.activeSelf());
    // Both mails arrive while the window still shows a list of one, so delete-all has to work from
    // the box and not from the rows drawn.
    Mail(40);
    // The large amount makes a wrongly paid expired mail stand out: the sum would be 1140 instead
    // of 140.
    Mail(1000, -1);
    const int before = Coins();
    window.OnDeleteAll();
    Step();
    EXPECT_EQ(Coins(), before + 140) << "the late mail is paid, the expired one is not";
    EXPECT_THAT(MailController::GetAllMail(), IsEmpty());
    EXPECT_TRUE(emptyNote.activeSelf()) << "an empty box says so";
}

} // namespace
} // namespace ostrabay

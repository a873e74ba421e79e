/*
 * Checks the timed rewards of the home screen: a step opens once its wait has passed since the
 * previous claim, pays once, and then leaves a video bonus open. Instead of running the clock for
 * minutes, the tests shift the stored claim time back and ask the controller again. Coins are
 * compared with a balance read beforehand, since a new account may already hold some.
 */
#include "app/Game.h"
#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "data/home/ActiveRewardConfigAsset.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "home/active/ActiveRewardController.h"
#include "home/active/ActiveRewardWindow.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

namespace Active = ActiveRewardController;

class ActiveRewardTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        log.TakeErrors();
        // A failure here ends the test before its body runs, so no wait is measured on an unsynced
        // clock.
        ASSERT_TRUE(Shortcut::Time()->IsSyncedTimeWithServer());
        // Two steps with different waits and amounts, so a sum of coins tells which of them paid:
        // 100, 300 or both.
        Progress::config()->Get<ActiveRewardConfigAsset>().activeRewards = {{600, BaseItem(RewardID::Coin, 100)},
                                                                            {1800, BaseItem(RewardID::Coin, 300)}};
        FeaturedUnlockConfig& rule = Progress::config()->Get<FeatureConfig>().features[FeatureType::ActiveReward];
        rule.isActive = true;
        rule.level = 0;
    }
    // Moves the last claim back, as if that much time had passed.
    void Pass(std::int64_t seconds) { record().timeClaim -= seconds; }
    ActiveRewardProgress& record() { return Progress::data()->activeReward; }
    int Coins() { return Progress::data()->inventory().GetQuantity(RewardID::Coin, 0); }
};

TEST_F(ActiveRewardTest, EachStepOpensItsTimeAfterThePreviousClaim) {
    EXPECT_EQ(Active::GetTimeRemain(), 600) << "the clock starts at the first look";
    EXPECT_FALSE(Active::CanClaim(0));
    const int before = Coins();
    // Claimed too early: the call is allowed but must pay nothing.
    Active::Claim();
    EXPECT_EQ(Coins(), before);
    Pass(601);
    EXPECT_TRUE(Active::CanClaim(0));
    Active::Claim();
    EXPECT_EQ(Coins(), before + 100);
    // The second wait starts in full at the claim; the extra second spent on the first step is not
    // taken off.
    EXPECT_EQ(Active::GetTimeRemain(), 1800);
    Pass(1801);
    Active::Claim();
    EXPECT_EQ(Coins(), before + 400);
    Pass(100000);
    // Index 2 lies past the two configured steps and must be refused like the claimed ones,
    // however long the wait.
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(Active::CanClaim(index)) << index;
    Active::Claim();
    EXPECT_EQ(Coins(), before + 400);
    EXPECT_TRUE(Active::CanShowButtonMainMenu()) << "while a video bonus of an earlier step is open";
}

TEST_F(ActiveRewardTest, AVideoBonusPaysOnceAndOnlyForAClaimedStep) {
    // Called for its side effect: the first look starts the clock that Pass then moves back.
    Active::GetTimeRemain();
    const int before = Coins();
    Active::ShowAdsComplete(0);
    EXPECT_EQ(Coins(), before) << "step 0 is not claimed yet";
    Pass(601);
    Active::Claim();
    ASSERT_TRUE(Active::CanClaimAds());
    Active::ShowAdsComplete(0);
    Active::ShowAdsComplete(0);
    // 100 for the claim and 100 for the first video; the second call for the same step adds
    // nothing.
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_FALSE(Active::CanClaimAds());
}

TEST_F(ActiveRewardTest, TheClaimButtonIsGreyWhileTheNextStepCountsDown) {
    UIManager* ui = GameManager::Ins()->UI();
    const auto claimLook = [ui] {
        // Shown afresh, so that it reads the clock now.
        if (ui->GetWindow(WindowID::ActiveReward)->IsOpen())
            ui->RequestHideWindow(WindowID::ActiveReward);
        ui->RequestOpenWindow(WindowID::ActiveReward);
        Node* claim = ui->GetWindow(WindowID::ActiveReward)->node().FindDescendant("activeClaim");
        return claim->RequireComponent<Image>().sprite().name();
    };
    EXPECT_EQ(claimLook(), "button_grey");
    Pass(601);
    EXPECT_EQ(claimLook(), "button_green");
    // The claim restarts the countdown, now for the second step, so the button turns grey again.
    Active::Claim();
    EXPECT_EQ(claimLook(), "button_grey");
}

} // namespace
} // namespace ostrabay

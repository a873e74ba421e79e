/*
 * Starts the whole game, then renames the account through the real edit window and checks the
 * stored name, the price and the labels on the home screen. Notifications are caught in a list, so
 * that a refusal can be counted without a window. Progress may be replaced during a test, by a
 * restart or a reload, so the account is looked up afresh at each use.
 */
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "home/account/AccountController.h"
#include "home/account/AccountWindows.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"
#include "support/EngineTest.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

class AccountTest : public EngineTest {
protected:
    void SetUp() override { Start(); }
    // Kept apart from SetUp because the restart test calls it a second time: the UI pointer and
    // the notification hook must then be taken from the new run.
    void Start() {
        Game::Start();
        RunFor(4);
        ui = GameManager::Ins()->UI();
        log.TakeErrors();
        Shared<UIServices>().showNotification = [this](const std::string& text) { toasts.push_back(text); };
    }
    // The hook captures this fixture and lives in a shared object, so it is cleared before the
    // fixture goes.
    void TearDown() override { Shared<UIServices>().showNotification = nullptr; }

    void Rename(const std::string& name, bool isFree) {
        ui->RequestOpenWindow(WindowID::EditName);
        Step();
        auto& window = *ui->GetWindow<EditNameWindow>(WindowID::EditName);
        window.node().FindDescendant("nameField")->RequireComponent<TextField>().SetText(name);
        window.OnClickConfirm(isFree);
        Step();
        // A refused name leaves the window open. It is closed here so that the next call begins
        // from the same state.
        if (window.IsOpen()) {
            window.OnClickButtonClose();
            Step();
        }
    }
    AccountProgress& account() { return Progress::data()->account; }

    UIManager* ui = nullptr;
    std::vector<std::string> toasts;
};

TEST_F(AccountTest, ANewAccountOwnsTheFirstFrameAndIsCalledPlayer) {
    EXPECT_TRUE(AccountController::IsOwnedAvatarFrame(0));
    EXPECT_FALSE(AccountController::IsOwnedAvatarFrame(1));
    EXPECT_EQ(account().UserName(), "Player");
}

TEST_F(AccountTest, ANameNeedsThreeToTwelveUnitsAndOnlyTheFirstIsFree) {
    // Two and thirteen units, one step outside each end of the allowed range.
    for (const std::string refused : {"ab", "abcdefghijklm"}) {
        Rename(refused, true);
        EXPECT_EQ(account().UserName(), "Player") << refused;
    }
    EXPECT_EQ(toasts.size(), 2u);
    Rename("abc", true);
    EXPECT_EQ(account().UserName(), "abc");
    EXPECT_TRUE(account().isChangedName);

    // A paid rename: refused without the price, then paid once it is there.
    BaseItem& price = Progress::config()->Get<AccountConfig>().changeNameSpent;
    // price refers to the loaded config itself, so this assignment sets what the window charges.
    price = BaseItem(RewardID::Gem, 100);
    Inventory& inventory = Progress::data()->inventory();
    Rename("abcdefghijkl", false);
    EXPECT_EQ(account().UserName(), "abc");
    log.TakeErrors();
    GameUtils::EarnData(price, "test", false);
    // Counted after the price is earned, so the difference checked below is the payment alone: 100
    // gems.
    const int gems = inventory.GetQuantity(RewardID::Gem, 0);
    Rename("abcdefghijkl", false);
    EXPECT_EQ(account().UserName(), "abcdefghijkl");
    EXPECT_EQ(inventory.GetQuantity(RewardID::Gem, 0), gems - price.Amount);
}

TEST_F(AccountTest, ANameIsShownAsTypedAndOutlivesARestart) {
    // Holds both a tag and a format placeholder; either would change the shown text if the label
    // interpreted it.
    const std::string name = "<b>{0}</b>";
    Rename(name, true);
    const Node* banner = ui->GetWindow(WindowID::Home)->node().FindDescendant("accountName");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->RequireComponent<Label>().text(), name);
    EXPECT_TRUE(banner->RequireComponent<Label>().literal());
    RunFor(1);
    // After this the name can come only from what was saved.
    RestartEngine();
    Start();
    EXPECT_EQ(account().UserName(), name);
}

TEST_F(AccountTest, TheBannerAndTheRenameFollowAReloadedProgress) {
    // A separate copy, so the edits below reach the screen through Reload and not by themselves.
    auto reloaded = std::make_shared<ProgressData>(*Progress::data());
    reloaded->account.userName = "Marta";
    reloaded->account.level = 4;
    GameManager::Ins()->Reload(reloaded);
    RunFor(2.5);
    const Node& home = ui->GetWindow(WindowID::Home)->node();
    EXPECT_EQ(home.FindDescendant("accountName")->RequireComponent<Label>().text(), "Marta");
    // Levels are stored from zero and shown from one: 4 reads as "5".
    EXPECT_EQ(home.FindDescendant("accountLevel")->RequireComponent<Label>().text(), "5");
    Rename("Marta2", true);
    // Checks the reloaded object directly, which proves that the rename did not write to the
    // progress it replaced.
    EXPECT_EQ(reloaded->account.UserName(), "Marta2");
    EXPECT_EQ(home.FindDescendant("accountName")->RequireComponent<Label>().text(), "Marta2");
}

} // namespace
} // namespace ostrabay

/*
 * Drives the skill tree tab and its two windows inside a running game, through the same handlers
 * the buttons use. Windows are requested from the UI manager with the Sword controller as their
 * data, and a step has to pass before they can be read. The controller, the wallet and the save
 * are shared by the tab, the windows and the checks, so a change made in one window shows in the
 * next one opened. Expected numbers come from the loaded config and not from constants, apart from
 * the block of ten.
 */
#include "commanders/skilltree/SkillTreeWindows.h"
#include "app/Game.h"
#include "commanders/skilltree/SkillTreeController.h"
#include "commanders/skilltree/UISkillTree.h"
#include "data/commanders/SkillTreeConfigAsset.h"
#include "data/config/GameConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "fixtures/HomeGameTest.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

class SkillTreeWindowsTest : public HomeGameTest {
protected:
    SkillTreeController& Sword() { return Shortcut::Controller()->GetSkillTree(DefenderClassID::Sword); }
    template <class W>
    W& Open(WindowID id) {
        // The window gets a pointer to the shared controller, so levels written through Sword()
        // are the ones it shows.
        game->UI()->RequestOpenWindow(id, &Sword());
        // The request is carried out during the step; the window is dereferenced right after it.
        Step();
        return *game->UI()->GetWindow<W>(id);
    }
    // A missing node reads as an empty string, just like a label without text.
    static std::string Text(const Window& window, const std::string& id) {
        const Node* node = window.node().FindDescendant(id);
        return node ? node->RequireComponent<Label>().text() : std::string();
    }
    int Held(RewardID type) { return Progress::data()->inventory().GetQuantity(type, 0); }
    // Shows the tab's page and lets a step pass, so that whatever the tab does on being shown has
    // happened before the caller looks.
    UISkillTree& ShowTab() {
        Node& page = *game->UI()->GetWindow(WindowID::Home)->node().FindDescendant("page3");
        page.SetActive(true);
        Step();
        return page.RequireComponent<UISkillTree>();
    }
};

TEST_F(SkillTreeWindowsTest, TheLevelLabelAndLockLineFollowTheCostRowsAndTheCap) {
    const int rows = Sword().MaxLevel();
    struct Case {
        std::vector<int> levels;
        std::string label;
        std::string lock;
    };
    // Three states of branch 0: free to rise, held at 10 because the other branches are at 0, and
    // out of cost rows. The last one shows the maximum text in place of the lock line.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, "0/" + std::to_string(rows), ""},
        {{10, 0, 0, 0, 0, 0},
         "10/" + std::to_string(rows),
         TermHelper::Translate("skill_tree/all_skill_reseach_level_to_upgrade", {10})},
        {{rows, rows, rows, rows, rows, rows},
         std::to_string(rows) + "/" + std::to_string(rows),
         TermHelper::MaxLevel()},
    };
    for (const Case& each : cases) {
        for (size_t branch = 0; branch < each.levels.size(); ++branch)
            Sword().UserData().stats.GetItems(static_cast<int>(branch)).value = each.levels[branch];
        Sword().StatSelect = 0;
        auto& detail = Open<SkillTreeDetailWindow>(WindowID::SkillTreeDetail);
        EXPECT_EQ(Text(detail, "textlevel"), each.label);
        EXPECT_EQ(Text(detail, "textLock"), each.lock) << each.label;
        // Closed before the next case, so that each case opens the window on its own levels.
        detail.OnClickButtonClose();
        Step();
    }
}

TEST_F(SkillTreeWindowsTest, TheStartGiftComesOnceAndTheResetRefundsEverything) {
    ShowTab();
    const int gift = Held(RewardID::Sigil);
    // The whole amount held equals the configured gift, so the save must have started with no
    // sigils.
    EXPECT_EQ(gift, Progress::config()->SkillTree().sigilStart.Amount);
    Node& page = *game->UI()->GetWindow(WindowID::Home)->node().FindDescendant("page3");
    // Hiding and showing the page again would trigger a second gift if the tab did not remember
    // the first.
    page.SetActive(false);
    ShowTab();
    EXPECT_EQ(Held(RewardID::Sigil), gift) << "the gift is given once per save";

    auto& reset = Open<ResetSkillTreeWindow>(WindowID::ResetSkillTree);
    EXPECT_EQ(Text(reset, "textReward0"), "0");
    EXPECT_EQ(Text(reset, "textReward1"), "0");
    reset.OnClickButtonClose();
    Step();

    GameUtils::EarnData({BaseItem(RewardID::Coin, 100000), BaseItem(RewardID::Gem, 500)}, "test", false);
    // Taken after the grant, so it is the balance the refund has to restore.
    const int coins = Held(RewardID::Coin);
    auto& detail = Open<SkillTreeDetailWindow>(WindowID::SkillTreeDetail);
    detail.OnClickQuickUpgrade();
    // The other five branches are at 0, so one quick upgrade stops at the first block's cap.
    EXPECT_EQ(Sword().GetLevel(0), 10);
    EXPECT_LT(Held(RewardID::Sigil), gift);
    detail.OnClickButtonClose();
    Step();

    auto& again = Open<ResetSkillTreeWindow>(WindowID::ResetSkillTree);
    again.OnClickYes();
    EXPECT_EQ(Sword().GetLevel(0), 0);
    EXPECT_EQ(Held(RewardID::Sigil), gift);
    EXPECT_EQ(Held(RewardID::Coin), coins);
    // The gems paid for the reset are not part of the refund.
    EXPECT_EQ(Held(RewardID::Gem), 500 - Progress::config()->SkillTree().spentReset.Amount);
    EXPECT_EQ(Text(again, "textReward0"), "0") << "the window stays open and shows the empty refund";
}

} // namespace
} // namespace ostrabay

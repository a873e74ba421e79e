/*
 * Opens commander windows in a running game and checks what their nodes show and what they do to
 * the inventory. Open requests a window, steps the game once and returns the window, and Text and
 * Shown then look up nodes by id below its root. Both tests use the commander SwordA and the
 * shared progress data, so each sets the level or stock it needs before it opens a window.
 */
#include "app/Game.h"
#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/windows/UICommanderSkillInfo.h"
#include "commanders/windows/UseExpCommanderWindow.h"
#include "data/terms/TermHelper.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fixtures/HomeGameTest.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrabay {
namespace {

class CommanderPanelsTest : public HomeGameTest {
protected:
    Window& Open(WindowID id, std::any param) {
        game->UI()->RequestOpenWindow(id, std::move(param));
        Step();
        Window* window = game->UI()->GetWindow(id);
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    // A missing node gives a text such as "(missing skillName)" instead of a crash, so the failed
    // comparison names the absent id.
    static std::string Text(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found ? found->RequireComponent<Label>().text() : "(missing " + id + ")";
    }
    // False stands for a missing node as well as an inactive one.
    static bool Shown(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found && found->activeInHierarchy();
    }
    // The half second runs whether or not the folder is set, so the game time that passes is the
    // same with and without pictures.
    void Shot(const std::string& name) {
        RunFor(0.5);
        if (const char* folder = std::getenv("OSTRABAY_GALLERY_DIR"))
            OffscreenDisplay::SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
    int Exp() { return Progress::data()->inventory().GetQuantity(RewardID::ExpCommander, 0); }
};

TEST_F(CommanderPanelsTest, ALockedSkillShowsTheLevelThatOpensItAndItsPopupGreysEveryLockedLevel) {
    CommanderController& commander = Shortcut::Gear().GetCommander(CommanderID::SwordA);
    commander.UserData().SetCommanderLevel(4);
    Window& window = Open(WindowID::CommanderInfo, &commander);
    const CommanderSkillController& passive = *commander.SkillsConfig().at(1);
    // The checks below need skill 1 locked at level 4. If the config opened it sooner, they would
    // test another state, so the test stops here.
    ASSERT_GT(passive.Config.at(0).heroLevel, 4) << "the first passive opens after level 4";
    EXPECT_TRUE(Shown(window.node(), "skill0LevelMark")) << "the active skill is open from level 1";
    EXPECT_FALSE(Shown(window.node(), "skill1LevelMark"));
    EXPECT_TRUE(Shown(window.node(), "skill1Lock"));
    EXPECT_EQ(Text(window.node(), "skill1Level"), "1");
    EXPECT_EQ(Text(window.node(), "skill1Unlock"),
              TermHelper::Translate("ui/level_format", {passive.Config[0].heroLevel}));

    window.node().FindDescendant("commanderSkillInfo")->RequireComponent<UICommanderSkillInfo>().ShowSkillInfo(1);
    ASSERT_TRUE(Shown(window.node(), "skillInfo"));
    EXPECT_EQ(Text(window.node(), "skillName"), passive.Name());
    EXPECT_EQ(Text(window.node(), "skillType"), TermHelper::Translate("ui/passive"));
    // The smaller count wins: a MaxLevel of 5 with three config entries gives rows 0 to 2, and
    // rows 3 and 4 must not show.
    const int rows = std::min<int>(passive.MaxLevel, static_cast<int>(passive.Config.size()));
    for (int row = 0; row < 5; ++row) {
        const std::string id = "skillLevel" + std::to_string(row);
        ASSERT_EQ(Shown(window.node(), id), row < rows) << row;
        if (row >= rows)
            continue;
        EXPECT_TRUE(Shown(window.node(), id + "Unlock")) << "every level of a locked skill is locked";
        EXPECT_NE(Text(window.node(), id + "Text").find("<color="), std::string::npos);
    }
    Shot("CommanderInfo_skill");
    log.TakeErrors();
}

TEST_F(CommanderPanelsTest, TheExpWindowTurnsTheChosenItemsIntoCardsOneForOne) {
    CommanderController& commander = Shortcut::Gear().GetCommander(CommanderID::SwordA);
    const int held = Exp();
    if (held > 0)
        GameUtils::SpentData(BaseItem(RewardID::ExpCommander, held), "test");
    // The reference is used again after the window has closed and reopened, so the test relies on
    // the UI manager keeping the same window object.
    auto& window = static_cast<UseExpCommanderWindow&>(Open(WindowID::UseExpCommanderWindow, &commander));
    EXPECT_EQ(window.amount(), 0);
    window.OnClickButtonAdd();
    EXPECT_EQ(window.amount(), 0) << "never more than is owned";
    window.OnClickButtonClose();
    Step();

    GameUtils::EarnData(BaseItem(RewardID::ExpCommander, 7), "test", false);
    Open(WindowID::UseExpCommanderWindow, &commander);
    EXPECT_EQ(window.amount(), 7);
    // Half of the 7 owned is 3.5, and the fraction is dropped to give 3.
    window.node().FindDescendant("slider")->RequireComponent<Slider>().SetValue(0.5f);
    EXPECT_EQ(window.amount(), 3);
    window.OnClickButtonSubtract();
    EXPECT_EQ(window.amount(), 2);
    Shot("UseExpCommander");
    // SwordA may already hold cards, so the count before the exchange is the base: 2 items leave 7
    // - 2 = 5 and add 2 cards.
    const int cards = Progress::data()->inventory().GetCommanderCard(CommanderID::SwordA);
    window.OnClickButtonExchagne();
    Step();
    EXPECT_EQ(Exp(), 5);
    EXPECT_EQ(Progress::data()->inventory().GetCommanderCard(CommanderID::SwordA), cards + 2);
    EXPECT_FALSE(window.IsOpen());
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay

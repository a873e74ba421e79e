/*
 * Plays through the commander detail window in a running game: paying for a level, reading the
 * stats, stepping between commanders, opening the gear page and drawing stars. Set-up fills a
 * small star and price table, because levels, caps and costs are all read from the config. Each
 * test opens the window for one commander through the UI manager, taps its buttons and compares
 * labels and pages with the controller or the save. Stepping is visible through the shared
 * selected team, which the window changes. Frames are kept as pictures only when a folder is named
 * in the environment.
 */
#include "commanders/windows/CommanderDetailWindow.h"

#include "app/Game.h"
#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/windows/UICommanderListStat.h"
#include "commanders/windows/UICommanderStat.h"
#include "commanders/windows/UIStars.h"
#include "data/commanders/CommanderConfig.h"
#include "data/config/GameConfig.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "fixtures/HomeGameTest.h"
#include "foundation/format/NumberText.h"
#include "home/campaign/CampaignController.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrabay {
namespace {

class CommanderDetailWindowTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        // A fatal failure inside the base set-up merely returns from it, so without this check the
        // lines below would go on with a game that may not exist.
        if (HasFatalFailure())
            return;
        // The shipped commander table is not part of this content yet: a small ladder and price stand in.
        CommanderConfig& commanders = game->Config()->Get<CommanderConfig>();
        // Each key splits into tens and units: 5 becomes (0, 5) with a top level of 15, and 11
        // becomes (1, 1) with a top level of 21.
        for (const int key : {0, 1, 2, 3, 4, 5, 11}) {
            CommanderStarConfig& star = commanders.GetStarConfig(key / 10, key % 10);
            star.levelMax = 10 + key;
            star.heroShard = 5;
            star.heroClassShard = 3;
        }
        // Prices exist for levels 0 to 19, each of them 5 cards and 50 coins.
        for (int level = 0; level < 20; ++level)
            commanders.GetLevelUpConfig(level).rewards = {BaseItem(RewardID::CommanderCard, 5),
                                                          BaseItem(RewardID::Coin, 50)};
    }

    Window& Open(CommanderID id) {
        game->UI()->RequestOpenWindow(WindowID::CommanderDetail, &Shortcut::Gear().GetCommander(id));
        Step();
        Window* window = game->UI()->GetWindow(WindowID::CommanderDetail);
        // EXPECT and not ASSERT, as ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    // A missing label yields a text naming its id, so a failed comparison says what was not found.
    std::string TextOf(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found ? found->RequireComponent<Label>().text() : "(missing " + id + ")";
    }
    bool IsShown(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found && found->activeInHierarchy();
    }
    void Tap(const Node& root, const std::string& id) {
        // Goes through the button's own click handling, so its guard against a double tap applies
        // here too.
        root.FindDescendant(id)->RequireComponent<UIBaseButton>().HandleOnClick();
    }
    // With OSTRABAY_GALLERY_DIR set, the frame is kept there to be looked at.
    void Shot(const std::string& name) {
        // Runs whether or not a picture is saved, so the tests take the same course with and
        // without the folder.
        RunFor(0.5);
        if (const char* folder = std::getenv("OSTRABAY_GALLERY_DIR"))
            OffscreenDisplay::SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
    CommanderID Selected() { return Shortcut::Gear().TeamSelect->commanderID(); }
};

TEST_F(CommanderDetailWindowTest, ALevelRaiseIsPaidAndShownAtOnce) {
    const std::vector<int>& lineup = Progress::data()->formation().RecentPlayTeams();
    ASSERT_FALSE(lineup.empty());
    const CommanderID first = Progress::data()->formation().GetTeam(lineup.front())->commanderID();
    CommanderController& commander = Shortcut::Gear().GetCommander(first);
    // Cards are tied to one commander through the id, while coins serve everyone.
    GameUtils::EarnData(BaseItem(RewardID::CommanderCard, 500, static_cast<int>(first)), "test", false);
    GameUtils::EarnData(BaseItem(RewardID::Coin, 100000), "test", false);

    Window& window = Open(first);
    EXPECT_EQ(TextOf(window.node(), "textName"), commander.GetLocalizeName());
    const int level = commander.GetLevel();
    EXPECT_EQ(TextOf(window.node(), "statLevel"),
              std::to_string(level) + "/" + std::to_string(commander.GetLevelMax()));
    EXPECT_TRUE(IsShown(window.node(), "page0"));
    EXPECT_FALSE(IsShown(window.node(), "page1"));

    Tap(window.node(), "buttonLevelUp");
    // No step lies between the tap and these checks: both the model and the label must have
    // changed within the click itself.
    EXPECT_EQ(commander.GetLevel(), level + 1);
    EXPECT_EQ(TextOf(window.node(), "statLevel"),
              std::to_string(level + 1) + "/" + std::to_string(commander.GetLevelMax()));

    Shot("CommanderDetail_level");

    // The power and the main stats in the short form with one decimal, whatever their size: a power past a thousand
    // keeps its hundreds ("1.4K" for 1452.5, never "1K"). The level is the highest whose power shows them.
    const auto refresh = [&] {
        for (UICommanderListStat* panel : window.node().GetComponentsInChildren<UICommanderListStat>())
            panel->Refresh();
    };
    ProgressTeam& team = *Progress::data()->formation().GetTeam(lineup.front());
    // Walks down one level at a time. The condition reads the power left by the previous pass, so
    // the loop stops on the first level whose short form has a decimal point and leaves that level
    // set. It gives up at level 1.
    for (int raised = commander.GetLevelMax();
         raised > 1 && NumberExtensions::FormatNumber(commander.GetPower(), 1).find('.') == std::string::npos; --raised)
        team.SetCommanderLevel(raised);
    refresh();
    // Below a thousand the check for a kept hundreds digit would mean nothing.
    ASSERT_GE(commander.GetPower(), 1000);
    EXPECT_EQ(TextOf(window.node(), "statPower"), NumberExtensions::FormatNumber(commander.GetPower(), 1));
    EXPECT_NE(TextOf(window.node(), "statPower").find('.'), std::string::npos) << TextOf(window.node(), "statPower");
    Shot("CommanderDetail_power");

    // The full list of stats.
    Tap(window.node(), "buttonCommanderDetails");
    Step();
    Window* stats = game->UI()->GetWindow(WindowID::StatsDetail);
    ASSERT_TRUE(stats && stats->IsOpen());
    RunFor(0.5);
    // The rows in view are copies of the hidden pattern, bound in stat order from the top.
    std::vector<std::string> values;
    for (const Label* label : stats->node().GetComponentsInChildren<Label>())
        if (label->node().name() == "textValue" && label->node().activeInHierarchy())
            values.push_back(label->text());
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ(values[0], commander.GetStringStat(StatID::Attack)) << "the scale factor is no row";
    // Chances and shares read as the percentages they are, never as 0.8 for 85 %.
    for (const StatID chance : {StatID::CritRate, StatID::DamageResistance, StatID::Accuracy})
        EXPECT_THAT(commander.GetStringStat(chance), testing::EndsWith("%")) << EnumName(chance);
    EXPECT_THAT(commander.GetStringStat(StatID::AttackSpeed), testing::Not(testing::EndsWith("%")));
    std::vector<float> bands;
    for (const Image* band : stats->node().GetComponentsInChildren<Image>())
        if (band->node().name() == "statBand" && band->node().activeInHierarchy())
            bands.push_back(band->color().a);
    ASSERT_GE(bands.size(), 2u);
    // The bands alternate in opacity from row to row, starting with the faint one.
    EXPECT_FLOAT_EQ(bands[0], 0.45f);
    EXPECT_FLOAT_EQ(bands[1], 1.f);
    Shot("StatsDetail");
    game->UI()->RequestHideWindow(WindowID::StatsDetail);
    Step();
    Tap(window.node(), "tab1");
    EXPECT_TRUE(IsShown(window.node(), "page1"));
    // Of two booleans that must differ exactly one is true: the node shows for commanders below
    // Legendary and is hidden from Legendary up.
    EXPECT_NE(IsShown(window.node(), "no0Star"), commander.HeroRarity() >= HeroRarityID::Legendary);
    Shot("CommanderDetail_star");
    log.TakeErrors();
}

TEST_F(CommanderDetailWindowTest, TheArrowsStayInTheGroupOfTheCommanderAndWrap) {
    Formation& formation = Progress::data()->formation();
    std::vector<CommanderID> lineup;
    for (const int team : formation.RecentPlayTeams())
        lineup.push_back(formation.GetTeam(team)->commanderID());
    ASSERT_GE(lineup.size(), 2u);
    // For a commander in the lineup the group is the lineup itself, in the same order.
    EXPECT_EQ(CommanderDetailWindow::GetListCommanderId(lineup.front()), lineup);

    // Opened on the last one, so that a single step forward has to wrap.
    Window& window = Open(lineup.back());
    Tap(window.node(), "buttonNext");
    EXPECT_EQ(Selected(), lineup.front()) << "from the last of the lineup, next wraps to the first";
    RunFor(0.3);
    Tap(window.node(), "buttonPrev");
    EXPECT_EQ(Selected(), lineup.back());

    // A commander nobody owns steps only through the others nobody owns.
    CommanderID stranger{};
    // Keeps the last id that is not owned. Which one it is does not matter, as the group should be
    // the same for each of them.
    for (const CommanderID id : EnumValues<CommanderID>())
        if (!formation.IsOwnedThisCommander(id))
            stranger = id;
    const std::vector<CommanderID> strangers = CommanderDetailWindow::GetListCommanderId(stranger);
    for (const CommanderID id : strangers)
        EXPECT_FALSE(formation.IsOwnedThisCommander(id));
    // The other end of the wrap: one step back from the first gives the last, computed from the
    // list alone without a window.
    EXPECT_EQ(CommanderDetailWindow::Neighbour(strangers, strangers.front(), -1), strangers.back());
    log.TakeErrors();
}

TEST_F(CommanderDetailWindowTest, TheGearPageIsClosedToCommandersNotOwnedAndItsTabLockedUntilGearOpens) {
    Formation& formation = Progress::data()->formation();
    CommanderID stranger{};
    for (const CommanderID id : EnumValues<CommanderID>())
        if (!formation.IsOwnedThisCommander(id))
            stranger = id;
    Window& window = Open(stranger);
    Tap(window.node(), "tab2");
    EXPECT_FALSE(IsShown(window.node(), "page2")) << "a commander not owned keeps its first page";
    EXPECT_TRUE(IsShown(window.node(), "page0"));
    // Hidden first, so that the next Open starts with the new commander on its first page.
    game->UI()->RequestHideWindow(WindowID::CommanderDetail);
    Step();

    const std::vector<int>& lineup = formation.RecentPlayTeams();
    const CommanderID mine = formation.GetTeam(lineup.front())->commanderID();
    CampaignController& campaign = *Shortcut::Campaign();
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "gear open" : "gear locked");
        // Gear opens with campaign progress: -1 stands for nothing cleared and keeps the tab
        // locked, 5 is far enough to open it.
        campaign.LevelMax = unlocked ? 5 : -1;
        Window& owned = Open(mine);
        // The lock and the badge are opposites: the lock shows while gear is closed, the badge
        // once it is open.
        EXPECT_NE(IsShown(owned.node(), "lockGear"), unlocked);
        EXPECT_EQ(IsShown(owned.node(), "notiGear"), unlocked);
        RunFor(1); // past the button's guard against a double tap
        Tap(owned.node(), "tab2");
        EXPECT_EQ(IsShown(owned.node(), "page2"), unlocked);
        // The window is closed only after the locked pass; after the second it stays open on the
        // gear page for the picture below.
        if (!unlocked) {
            game->UI()->RequestHideWindow(WindowID::CommanderDetail);
            Step();
        }
    }
    Shot("CommanderDetail_gear");
    log.TakeErrors();
}

TEST_F(CommanderDetailWindowTest, StarCodesDrawTheirCountInTheirRank) {
    Window& window = Open(CommanderID::SwordA);
    Node& stars = *window.node().FindDescendant("starInput");
    struct Case {
        int code, lit;
        float spacing;
    };
    // The units digit is the number of lit stars: 11 lights one, 24 lights four and 0 none. The
    // two codes with four or five stars are drawn closer together, at -25 instead of -10.
    for (const Case c : {Case{5, 5, -25}, Case{11, 1, -10}, Case{0, 0, -10}, Case{24, 4, -25}}) {
        stars.RequireComponent<UIStars>().SetData(c.code);
        int lit = 0;
        for (const char* id : {"in0", "in1", "in2", "in3", "in4"})
            lit += stars.FindDescendant(id)->activeSelf();
        EXPECT_EQ(lit, c.lit) << c.code;
        EXPECT_EQ(stars.RequireComponent<LinearLayout>().spacing(), c.spacing) << c.code;
    }
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay

/*
 * Drives the home screen and the campaign window inside a running game and checks what the player
 * would find there: tabs, energy, chapter and level paging, menu groups, captions and backdrops.
 * The fixture starts the game and runs it to the home window before each test body, catching
 * toasts in a list. Tests act either by calling a button's handler directly, which ignores
 * whatever covers the button, or by queued pointer input, which has to reach its target on the
 * screen. An action is normally followed by a step or a timed run before the result is read.
 */
#include "app/Game.h"
#include "data/Constant.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/core/Strings.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/FakeBattleStage.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignWindow.h"
#include "home/menu/HomeWindow.h"
#include "home/menu/UIMainMenuGroup.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace ostrabay {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The game from its splash to the home screen, with the toasts noted and the battle start recorded.
class HomeScreenTest : public EngineTest {
protected:
    // The order matters: the game has to run before its manager can be asked for the UI, and four
    // seconds carry it past the splash to the home window.
    HomeScreenTest() {
        Game::Start();
        RunFor(4);
        ui = GameManager::Ins()->UI();
        // Set only after the run, so toasts raised while the game starts stay out of the list and
        // a test can compare the whole of it. The lambda captures this fixture, which is why the
        // destructor takes it out again.
        Shared<UIServices>().showNotification = [this](const std::string& text) { toasts.push_back(text); };
    }
    ~HomeScreenTest() override {
        // A fake stage is a local of the test body and is already destroyed when this destructor
        // runs, so the manager must let go of its pointer before the base class tears the engine
        // down. The manager itself is looked up again and may be null.
        if (GameManager* game = GameManager::Ins())
            game->SetBattleStage(nullptr);
        // The shared services would otherwise keep a callback into a destroyed fixture.
        Shared<UIServices>().showNotification = nullptr;
        // The packaged content is not complete yet; what it lacks is not this test's matter.
        log.TakeErrors();
    }

    // Calls the handler itself, so neither hit testing nor the button's visibility plays a part;
    // use Tap where that matters. A failed assertion leaves only this helper, and the test goes on
    // after it. The step at the end lets requests made by the click take effect.
    void Press(WindowID window, std::string_view id) {
        Node* button = ui->GetWindow(window)->node().FindDescendant(id);
        ASSERT_TRUE(button) << id;
        button->GetComponent<Button>()->onClick();
        Step();
    }
    // A finger pressed at the node's centre, moved `dx` pixels sideways in a few steps and lifted.
    void Swipe(Node& node, float dx) {
        // Corners 0 and 2 are diagonally opposite, so half their sum is the centre of the
        // rectangle. The canvas turns that point into the screen coordinates that pointer events
        // carry.
        const auto corners = node.GetComponent<RectTransform>()->worldCorners();
        const Vec2 start = Canvas::Of(node)->WorldToScreen((corners[0] + corners[2]) * 0.5f);
        Input& input = Shared<Input>();
        // Each event gets a step of its own, so the press, the moves and the release arrive in
        // different frames and read as a drag.
        input.Queue({.type = InputEvent::Type::PointerDown, .position = start});
        Step();
        // Spreads the distance evenly: with dx = -100 the finger is seen at -25, -50, -75 and -100
        // pixels from its start.
        for (int step = 1; step <= 4; ++step) {
            input.Queue({.type = InputEvent::Type::PointerMove, .position = start + Vec2(dx * step / 4, 0)});
            Step();
        }
        input.Queue({.type = InputEvent::Type::PointerUp, .position = start + Vec2(dx, 0)});
        // Half a second leaves room for the paging that follows the release before the caller
        // reads the result.
        RunFor(0.5);
    }
    // A finger pressed and lifted at the node's centre: whatever stands over it there takes the tap.
    void Tap(WindowID window, std::string_view id) {
        // Finds the centre the same way as Swipe, but sends no moves between press and release.
        // Unlike Press it fails its purpose when another node covers the button, which is what its
        // callers want to find out.
        Node* node = ui->GetWindow(window)->node().FindDescendant(id);
        ASSERT_TRUE(node) << id;
        const auto corners = node->GetComponent<RectTransform>()->worldCorners();
        const Vec2 at = Canvas::Of(*node)->WorldToScreen((corners[0] + corners[2]) * 0.5f);
        Input& input = Shared<Input>();
        input.Queue({.type = InputEvent::Type::PointerDown, .position = at});
        Step();
        input.Queue({.type = InputEvent::Type::PointerUp, .position = at});
        Step();
    }
    // Takes the parents into account: an active node under an inactive parent is not shown. A node
    // that does not exist counts as not shown too.
    bool Shows(WindowID window, std::string_view id) {
        Node* node = ui->GetWindow(window)->node().FindDescendant(id);
        return node && node->activeInHierarchy();
    }
    // A window that cannot be found counts as closed, so this may be asked before the window was
    // ever opened.
    bool IsOpen(WindowID window) {
        Window* found = ui->GetWindow(window);
        return found && found->IsOpen();
    }

    UIManager* ui = nullptr;
    // Texts in the order they were raised. Tests match the complete list, so a toast too many
    // fails them just as a missing one does.
    std::vector<std::string> toasts;
};

// Tabs 3 and 4 are locked for a new player: a click leaves the index at 2 and raises one toast
// each, in the order of the clicks. Tab 1 then opens, which shows that the refusal belongs to the
// tab and not to the handler as a whole.
TEST_F(HomeScreenTest, HomeOpensOnTheCampaignAndKeepsLockedTabsShut) {
    HomeWindow* home = ui->GetWindow<HomeWindow>(WindowID::Home);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->tabIndex(), 2);
    home->OnClickTab(3);
    home->OnClickTab(4);
    EXPECT_EQ(home->tabIndex(), 2);
    EXPECT_THAT(toasts, ElementsAre("Unlocks at chapter 1, level 6", "Unlocks at chapter 1, level 10"))
        << "the skill tree and the modes open in the campaign";
    home->OnClickTab(1);
    EXPECT_EQ(home->tabIndex(), 1);
}

// Presses the start button three times: with no stage, with too little energy and with enough. The
// energy is set anew for each case, so each amount can be worked out without the case before.
TEST_F(HomeScreenTest, StartSpendsTheEnergyOfOneBattleOrAsksForMore) {
    GameManager& game = *GameManager::Ins();
    // With no stage to enter, the press must end in a toast and leave the 12 energy alone.
    game.SetBattleStage(nullptr);
    Press(WindowID::Home, "buttonBattle");
    ASSERT_TRUE(IsOpen(WindowID::CampaignWindow));
    Inventory& inventory = Progress::data()->inventory();
    inventory.SetEnergy(12);
    Press(WindowID::CampaignWindow, "buttonStart");
    EXPECT_THAT(toasts, ElementsAre("Coming soon"));
    EXPECT_EQ(inventory.Energy(), 12) << "no battle to enter: nothing spent";

    FakeBattleStage stage;
    game.SetBattleStage(&stage);
    // A battle costs 5, as the last case shows with 12 - 7, so 4 is the largest amount that must
    // still be refused. Both the stage and the energy stay untouched.
    inventory.SetEnergy(4);
    Press(WindowID::CampaignWindow, "buttonStart");
    EXPECT_THAT(stage.calls, IsEmpty());
    EXPECT_EQ(inventory.Energy(), 4);

    inventory.SetEnergy(12);
    Press(WindowID::CampaignWindow, "buttonStart");
    // Chapter and level count from 1 here, while the level selected in the campaign window counts
    // from 0. The info is there after the single step that Press makes; the prepare call is looked
    // for only after three more seconds.
    EXPECT_EQ(std::tuple(stage.info.thChapter(), stage.info.thLevel(), stage.info.Difficulty()),
              std::tuple(1, 1, LevelDifficulty::Easy));
    EXPECT_EQ(inventory.Energy(), 7);
    RunFor(3);
    EXPECT_THAT(stage.calls, Contains("prepare"));
}

// A new player has only level 0 open. Paging to level 1 is allowed, but there the start and team
// buttons give way to the lock text; paging back brings the open level again.
TEST_F(HomeScreenTest, TheLevelRowSwipesToTheNextLevelWhichStaysShutUntilTheOneBeforeIsWon) {
    Press(WindowID::Home, "buttonBattle");
    auto* campaign = ui->GetWindow<CampaignWindow>(WindowID::CampaignWindow);
    ASSERT_TRUE(campaign && campaign->IsOpen());
    // Gives the window time to settle before its first state is read and its row is swiped.
    RunFor(0.5);
    EXPECT_EQ(campaign->LevelSelect(), 0);
    EXPECT_TRUE(Shows(WindowID::CampaignWindow, "buttonStart"));
    EXPECT_TRUE(Shows(WindowID::CampaignWindow, "buttonTeam"));

    // A drag to the left moves one level forward, and the drag to the right further down moves one
    // back.
    Swipe(*campaign->node().FindDescendant("levelSwipe"), -100);
    EXPECT_EQ(campaign->LevelSelect(), 1);
    EXPECT_FALSE(Shows(WindowID::CampaignWindow, "buttonStart"));
    EXPECT_FALSE(Shows(WindowID::CampaignWindow, "buttonTeam"));
    EXPECT_EQ(campaign->node().FindDescendant("textLockPlay")->GetComponent<Label>()->text(),
              "Clear the previous map first");

    Swipe(*campaign->node().FindDescendant("levelSwipe"), 100);
    EXPECT_EQ(campaign->LevelSelect(), 0);
    // Pressed only once the open level is selected again, because the locked one hides this
    // button.
    Press(WindowID::CampaignWindow, "buttonTeam");
    EXPECT_THAT(toasts, ElementsAre("Win more battles to unlock this team")) << "three teams leave nothing to pick";
}

// The expected heights follow two sums: 30 + rows * 234 when every shown button has its row, and
// 35 + 3 * 234 when folded. That makes 966 for four buttons, 737 folded, 732 for three and 30 for
// none.
TEST_F(HomeScreenTest, TheMenuGroupIsAsTallAsItsShownButtonsAndFoldsToThree) {
    Node& home = ui->GetWindow(WindowID::Home)->node();
    Node& group = *home.FindDescendant("groupLeft");
    auto& menu = group.RequireComponent<UIMainMenuGroup>();
    // Reads the size at each call, since every refresh or fold may change it.
    const auto height = [&] { return group.RequireComponent<RectTransform>().sizeDelta().y; };
    const std::vector<std::string_view> buttons{"buttonDailyLogin", "buttonMapChest", "buttonIdleReward",
                                                "buttonActiveReward"};
    const float row = 234;
    // A new player meets only the features already open; these are all four shown.
    for (const std::string_view id : buttons)
        home.FindDescendant(id)->SetActive(true);
    // Buttons were switched on from outside the group, so it has to be told to count them again.
    menu.Refresh();
    EXPECT_EQ(height(), 30 + 4 * row);
    // The fold button appears only when more than three buttons are shown; with three it is hidden
    // again below.
    EXPECT_TRUE(Shows(WindowID::Home, "groupLeftScroll"));
    Press(WindowID::Home, "groupLeftScroll");
    EXPECT_TRUE(menu.isShowMin());
    EXPECT_EQ(height(), 35 + 3 * row) << "folded to three, with four to show";
    // The arrow is turned over by a negative vertical scale, so -1 means folded and 1 unfolded.
    EXPECT_EQ(home.FindDescendant("groupLeftArrow")->localScale().y, -1);
    // Unfolds again through the component, so that the next case starts from the full height.
    menu.OnClickButton();
    EXPECT_EQ(home.FindDescendant("groupLeftArrow")->localScale().y, 1);

    // Three buttons fit without folding; none leaves no backdrop.
    home.FindDescendant(buttons[3])->SetActive(false);
    // Three rows need no fold: the height is 30 + 702 = 732, five less than the folded group's
    // 737.
    menu.Refresh();
    EXPECT_EQ(height(), 30 + 3 * row);
    EXPECT_FALSE(Shows(WindowID::Home, "groupLeftScroll"));
    for (const std::string_view id : buttons)
        home.FindDescendant(id)->SetActive(false);
    menu.Refresh();
    EXPECT_EQ(height(), 30);
    // The backdrop is hidden by disabling its image, which leaves the node active, so the image
    // has to be asked and not Shows.
    EXPECT_FALSE(home.FindDescendant("groupLeftBg")->RequireComponent<Image>().enabled());
}

// Five offers are more than the column can show at once. Folded it shows three rows from the first
// offer on; unfolded it grows only as far as the chapter arrow allows and scrolls to the last
// offer instead.
TEST_F(HomeScreenTest, TheOffersUnfoldOnlyAsFarAsTheChapterArrowAndShowTheirLastButtonsWhenNotAllFit) {
    Node& home = ui->GetWindow(WindowID::Home)->node();
    Node& group = *home.FindDescendant("groupRight");
    auto& menu = group.RequireComponent<UIMainMenuGroup>();
    const std::vector<std::string_view> buttons{"buttonStarterPack", "buttonPrivilegePack", "buttonBattlePass",
                                                "buttonLoopOffer", "buttonJourneyPack"};
    for (const std::string_view id : buttons)
        home.FindDescendant(id)->SetActive(true);
    // World corner 1 is a top corner and corner 0 a bottom one, and y grows upwards, so a higher
    // edge has the larger value.
    const auto top = [&](std::string_view id) {
        return home.FindDescendant(id)->RequireComponent<RectTransform>().worldCorners()[1].y;
    };
    const auto bottom = [&](std::string_view id) {
        return home.FindDescendant(id)->RequireComponent<RectTransform>().worldCorners()[0].y;
    };
    // Whether the button stands wholly within the column's mask.
    const auto inView = [&](std::string_view id) {
        // The mask is the parent of the node that holds the buttons. Half a unit of tolerance on
        // both edges keeps rounding in the layout from deciding the result.
        const auto& mask = home.FindDescendant("groupRightButtons")->parent()->RequireComponent<RectTransform>();
        return top(id) <= mask.worldCorners()[1].y + 0.5f && bottom(id) >= mask.worldCorners()[0].y - 0.5f;
    };
    // The refresh recounts the five buttons; the short run lets layout and scroll position follow
    // before any corner is read.
    menu.Refresh();
    RunFor(0.2);
    // The presses below only toggle, so the test is meaningless unless the group starts folded.
    ASSERT_TRUE(menu.isShowMin());
    EXPECT_EQ(menu.rows(), 3);
    EXPECT_TRUE(inView("buttonStarterPack"));

    Press(WindowID::Home, "groupRightScroll");
    RunFor(0.2);
    ASSERT_FALSE(menu.isShowMin());
    // Three or four rows are both accepted, as the number that fits depends on the height of the
    // screen.
    EXPECT_GE(menu.rows(), 3);
    EXPECT_LT(menu.rows(), 5) << "five rows of offers do not fit above the chapter arrows on this screen";
    EXPECT_GT(bottom("groupRightScroll"), top("buttonNextChapter")) << "the column reaches the chapter arrow";
    EXPECT_TRUE(inView("buttonJourneyPack")) << "unfolded, the last offer is in view";
    EXPECT_FALSE(inView("buttonStarterPack")) << "the first scrolled up to make room";

    Press(WindowID::Home, "groupRightScroll");
    RunFor(0.2);
    EXPECT_TRUE(inView("buttonStarterPack")) << "folded again, it starts from the first";
    // Ends with the empty group, whose refresh has to get by without a single button to show.
    for (const std::string_view id : buttons)
        home.FindDescendant(id)->SetActive(false);
    menu.Refresh();
}

TEST_F(HomeScreenTest, NoTabLineStandsBeforeTheFirstTabNorRightOfTheLitOne) {
    const std::vector<std::pair<std::string_view, std::vector<bool>>> cases{{"tab2", {false, true, true, false, true}},
                                                                            {"tab1", {false, true, false, true, true}}};
    for (const auto& [tab, lines] : cases) {
        Press(WindowID::Home, tab);
        for (size_t line = 0; line < lines.size(); ++line)
            EXPECT_EQ(Shows(WindowID::Home, Format("tabLine{0}", line)), lines[line]) << tab << " " << line;
    }
}

// The labels are looked up once and read again after the event, so the redraw has to change these
// very labels and not replace their nodes.
TEST_F(HomeScreenTest, TheMainMenuRedrawsWhenTheHubAsksForIt) {
    const Node& home = ui->GetWindow(WindowID::Home)->node();
    const Label* level = home.FindDescendant("textLevel")->GetComponent<Label>();
    const Label* island = home.FindDescendant("textIsland")->GetComponent<Label>();
    EXPECT_EQ(level->text(), "1/12");
    EXPECT_EQ(island->text(), "Saltmere Landing");
    // A win recorded behind the page's back, as a reload from the cloud brings one.
    Progress::data()->map().GetCampaignProgress(0).GetIsland(0).OnBattleEnd(true, LevelDifficulty::Easy);
    // The win moves the next level from the first to the second of twelve; this event is what
    // makes the page read the progress again.
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    Step();
    EXPECT_EQ(level->text(), "2/12");
    EXPECT_EQ(island->text(), "Heron Hill") << "the island shown is the one to play next";
}

// A caption that the menu broke onto two lines is broken again from its term in the new language.
TEST_F(HomeScreenTest, TheMenuCaptionsFollowALanguageChange) {
    Node& home = ui->GetWindow(WindowID::Home)->node();
    Localization& localization = Shared<Localization>();
    // English comes last, so the way back from another language is covered as well.
    for (const char* language : {"German", "Japanese", "English"}) {
        localization.SetLanguage(language);
        RunFor(0.2);
        for (const auto& [button, term] :
             {std::pair{"buttonDailyLogin", "ui/menu_daily"}, {"buttonMapChest", "ui/menu_chests"}}) {
            // The search starts from the button because both buttons have a caption node of the
            // same name.
            const Label& caption =
                home.FindDescendant(button)->FindDescendant("menuButtonText")->RequireComponent<Label>();
            // A line break stands where the term has a space, so turning it back makes the texts
            // equal wherever the caption was split, and also where it was not split at all.
            EXPECT_EQ(Strings::Replace(caption.text(), "\n", " "), localization.Translate(term)) << language;
        }
    }
}

// Choosing a difficulty is always possible, even one that cannot be played yet: the choice lights
// up and is stored, and only the start button gives way to the lock text.
TEST_F(HomeScreenTest, TheDifficultyButtonsNameTheirRunsAndLightTheChosenOne) {
    Press(WindowID::Home, "buttonBattle");
    ASSERT_TRUE(IsOpen(WindowID::CampaignWindow));
    // Collects the names of all lit buttons, so matching a single name also proves that the other
    // two are dark.
    const auto lit = [this] {
        std::vector<std::string> names;
        for (const char* button : {"buttonEasy", "buttonNormal", "buttonHard"}) {
            Node* node = ui->GetWindow(WindowID::CampaignWindow)->node().FindDescendant(button);
            if (node->FindDescendant("difficultyOn")->activeInHierarchy())
                names.push_back(node->FindDescendant("difficultyText")->GetComponent<Label>()->text());
        }
        return names;
    };
    EXPECT_THAT(lit(), ElementsAre("Easy"));

    Press(WindowID::CampaignWindow, "buttonNormal");
    EXPECT_EQ(Shortcut::Campaign()->ChapterDifficulty(), LevelDifficulty::Normal);
    EXPECT_THAT(lit(), ElementsAre("Normal"));
    EXPECT_FALSE(Shows(WindowID::CampaignWindow, "buttonStart")) << "Easy is not finished";
    EXPECT_TRUE(Shows(WindowID::CampaignWindow, "textLockPlay"));

    // Going back to Easy brings the start button back, so the lock follows the selected difficulty
    // and does not stick.
    Press(WindowID::CampaignWindow, "buttonEasy");
    EXPECT_THAT(lit(), ElementsAre("Easy"));
    EXPECT_TRUE(Shows(WindowID::CampaignWindow, "buttonStart"));
}

TEST_F(HomeScreenTest, TheChapterDotsLightTheChapterShown) {
    // Returns the index of every lit dot, so a dot left burning from the chapter before would fail
    // the match.
    const auto lit = [this] {
        std::vector<int> dots;
        Node* row = ui->GetWindow(WindowID::Home)->node().FindDescendant("chapterDots");
        for (int index = 0; index < static_cast<int>(row->children().size()); ++index)
            if (row->children()[index]->FindDescendant("dotOn")->activeInHierarchy())
                dots.push_back(index);
        return dots;
    };
    EXPECT_THAT(lit(), ElementsAre(0));
    // Tapped: on a chapter still shut, the arrows stand beside its lock text, not under it.
    Tap(WindowID::Home, "buttonNextChapter");
    EXPECT_THAT(lit(), ElementsAre(1));
    // The first tap leads from chapter 1 back to 0, the second from 0 round to the last one.
    Tap(WindowID::Home, "buttonPrevChapter");
    Tap(WindowID::Home, "buttonPrevChapter");
    EXPECT_THAT(lit(), ElementsAre(Constant::maxCampaign - 1)) << "round from the first to the last";
}

// Arrows and swipes must share one selected chapter. After the arrow has gone round to the last
// chapter, a swipe back has to give maxCampaign - 2; a swipe with an index of its own would still
// be at 0 and end at maxCampaign - 1.
TEST_F(HomeScreenTest, ASwipeAcrossTheHarbourPagesTheChaptersFromWhereTheArrowsLeftThem) {
    Node& home = ui->GetWindow(WindowID::Home)->node();
    Node& swipe = *home.FindDescendant("chapterSwipe");
    // Also checks that the name on the page belongs to the selected chapter, so every call is a
    // test of the drawing and not just a getter.
    const auto shown = [&home] {
        const int chapter = Shortcut::Campaign()->ChapterSelect();
        EXPECT_EQ(home.FindDescendant("textName")->RequireComponent<Label>().text(),
                  Shortcut::Campaign()->GetChapter(chapter)->ChapterName());
        return chapter;
    };
    Swipe(swipe, -100);
    EXPECT_EQ(shown(), 1);
    Swipe(swipe, 100);
    EXPECT_EQ(shown(), 0);
    Press(WindowID::Home, "buttonPrevChapter");
    EXPECT_EQ(shown(), Constant::maxCampaign - 1);
    Swipe(swipe, 100);
    EXPECT_EQ(shown(), Constant::maxCampaign - 2);
}

// The new backdrop lies in front under a mask that grows, while the old one stays behind it until
// it is covered.
TEST_F(HomeScreenTest, TheNextChapterBackdropComesInThroughASquareGrowingOverTheOneBefore) {
    Node& home = ui->GetWindow(WindowID::Home)->node();
    const RectTransform& mask = home.FindDescendant("chapterMask")->RequireComponent<RectTransform>();
    const Vec2 page = home.FindDescendant("page2")->RequireComponent<RectTransform>().rect().size();
    // A square as wide as the page's diagonal covers the page however it is turned, and the factor
    // adds a fifth. For a page of 300 by 400 the diagonal is 500 and the side 600.
    const float side = 1.2f * std::hypot(page.x, page.y);
    const auto backdrop = [&home](std::string_view id) {
        return home.FindDescendant(id)->RequireComponent<Image>().sprite().key();
    };
    EXPECT_NEAR(mask.sizeDelta().x, side, 1) << "whole at once when the page is shown";

    Press(WindowID::Home, "buttonNextChapter");
    EXPECT_EQ(backdrop("chapterFront"), "backdrops/chapter_2");
    EXPECT_EQ(backdrop("chapterBack"), "backdrops/chapter_1");
    // Only one step has passed since the press, so the square must still be small; a mask that
    // started whole would fail here.
    EXPECT_LT(mask.sizeDelta().x, side / 4);
    // A little over a second, after which the growth has to be finished in both directions.
    RunFor(1.1);
    EXPECT_NEAR(mask.sizeDelta().x, side, 1);
    EXPECT_NEAR(mask.sizeDelta().y, side, 1);
}

// Changes the teams without telling the page, then covers and uncovers the home screen. Only the
// return may make the page show the presets.
TEST_F(HomeScreenTest, TheCommanderPageRedrawsWhenTheHomeScreenComesBack) {
    HomeWindow* home = ui->GetWindow<HomeWindow>(WindowID::Home);
    home->OnClickTab(1);
    Step();
    ASSERT_FALSE(Shows(WindowID::Home, "preset0")) << "presets come with a sixth team";
    // Teams won behind the page's back, with no event to tell it.
    Formation& formation = Progress::data()->formation();
    for (const CommanderID id : {CommanderID::SwordB, CommanderID::ShieldA, CommanderID::SpearA, CommanderID::BowA})
        if (!formation.IsOwnedThisCommander(id))
            formation.CreateNewTeam(id);
    // Commanders already owned are skipped above, so the number of teams is checked here and not
    // taken for granted.
    ASSERT_GT(static_cast<int>(formation.teams().size()), 5);
    // The page is still the old one at this point, which ties the later change to the return of
    // the home screen.
    EXPECT_FALSE(Shows(WindowID::Home, "preset0"));

    // Opening the campaign window covers the home window and hiding it uncovers home again. Each
    // request needs its step before the next is made.
    ui->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    ui->RequestHideWindow(WindowID::CampaignWindow);
    Step();
    ASSERT_TRUE(IsOpen(WindowID::Home));
    EXPECT_TRUE(Shows(WindowID::Home, "preset0"));
}

} // namespace
} // namespace ostrabay

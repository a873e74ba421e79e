/*
 * Drives a window manager through taps, the escape key and direct calls, and checks its stack of
 * window ids together with what the probe windows recorded. StartHome comes first in a test, since
 * it builds the manager and enters Home; StartBattle then moves on to the battle group, or
 * restarts it. Screens and popups enter the stack, while windows such as Input, Noti and Debug
 * open beside it. TakeCalls empties a probe's record as it reads it, so a later check sees just
 * the hooks that ran in between.
 */
#include "data/setup/GameSetup.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "state/shortcut/Shortcut.h"
#include "ui/WindowFixture.h"

namespace ostrabay {

// The fixture's layouts name this type in their component attributes, so it has to be registered
// before one of them is built.
REGISTER_COMPONENT(ProbeWindow);

namespace {

using UIManagerTest = WindowFixture;

// Shop is laid out as a screen, so opening it hides Home. When Home comes back it gets an empty
// parameter, recorded as "show:", and not the one that Shop was opened with.
TEST_F(UIManagerTest, AScreenCoversTheStackAndUncoversItWithNoParameterWhenClosedByItsButton) {
    UIManager& ui = StartHome();
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    // Drops the hooks recorded during start-up, so that the list read at the end begins with the
    // hide caused by Shop.
    TakeCalls(WindowID::Home);

    // The parameter has to be a std::string: the probe casts the any to exactly that type, and a
    // bare literal would be recorded as "show:?".
    ui.RequestOpenWindow(WindowID::Shop, std::string("deals"));
    Step();
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::Shop}));
    EXPECT_FALSE(Probe(WindowID::Home).IsOpen());
    EXPECT_EQ(TakeCalls(WindowID::Shop), std::vector<std::string>{"show:deals"});

    Tap(ScreenClose);
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    EXPECT_EQ(TakeCalls(WindowID::Home), (std::vector<std::string>{"hide", "show:"}));
    EXPECT_EQ(TakeCalls(WindowID::Shop), std::vector<std::string>{"hide"});
}

// Unlike a screen, a popup leaves Home open beneath it. The key takes off GiftCode, the top entry;
// the tap then hits Rule, since both popups share one layout and so one button position.
TEST_F(UIManagerTest, APopupStacksOverWhatIsOpenAndTheBackKeyClosesIt) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Rule);
    ui.RequestOpenWindow(WindowID::GiftCode);
    EXPECT_TRUE(Probe(WindowID::Home).IsOpen());
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::Rule, WindowID::GiftCode}));
    EXPECT_EQ(ui.GetTopWindowID(), WindowID::GiftCode);

    BackKey();
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::Rule}));
    Tap(PopupClose);
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    EXPECT_TRUE(Probe(WindowID::Home).IsOpen());
}

// Home stands at positions 0 and 2. Hiding it by id takes out position 0, so the top is still
// Home, and the window must end up open although its own hiding was just asked for.
TEST_F(UIManagerTest, HidingAWindowThatStandsTwiceRemovesItsLowestEntryAndShowsTheTop) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Shop);
    ui.RequestOpenWindow(WindowID::Home);
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::Shop, WindowID::Home}));
    EXPECT_FALSE(Probe(WindowID::Shop).IsOpen());

    ui.RequestHideWindow(WindowID::Home);
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Shop, WindowID::Home}));
    EXPECT_TRUE(Probe(WindowID::Home).IsOpen()) << "shown again at once";
}

TEST_F(UIManagerTest, ClosingTheLastWindowAtHomeOpensHomeAgainButInBattleOpensNothing) {
    UIManager& ui = StartHome();
    ui.RequestHideWindow(WindowID::Home);
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    EXPECT_TRUE(Probe(WindowID::Home).IsOpen());

    // Home's entry goes with CloseAllWindow inside this helper, so the stack holds Battle alone
    // while Input opens beside it.
    StartBattle();
    EXPECT_EQ(ui.stack(), Stack{WindowID::Battle});
    EXPECT_TRUE(Probe(WindowID::Input).IsOpen());
    ui.RequestHideWindow(WindowID::Battle);
    EXPECT_TRUE(ui.stack().empty());
    // An empty stack still answers Home here, so a caller can't tell from this id alone whether
    // Home is open.
    EXPECT_EQ(ui.GetTopWindowID(), WindowID::Home);
}

TEST_F(UIManagerTest, TheBackKeyTurnsHomeToItsDefaultTabThenAsksBeforeQuitting) {
    UIManager& ui = StartHome();
    WindowTab& home = *ui.GetWindow<WindowTab>(WindowID::Home);
    Tap({540 - 100 - 200, 100}); // tab 0 of four 200-wide tabs centred in the bottom row
    EXPECT_EQ(home.tabIndex(), 0);

    // Tab 2 is the default. The first press just turns back to it; the second finds it already
    // open and asks the question.
    BackKey();
    EXPECT_EQ(home.tabIndex(), 2);
    EXPECT_TRUE(questions.empty());
    BackKey();
    ASSERT_EQ(questions.size(), 1u);
    // The question of quitting the game, not the pause window's of leaving a battle: none runs here.
    EXPECT_EQ(questions[0], TermHelper::Translate(TermKey::Noti::AskQuit));
    // The fixture stores the yes callback instead of showing a dialog, so the quit runs when the
    // test calls it.
    answerYes();
    EXPECT_EQ(quits, 1);
}

TEST_F(UIManagerTest, ALockedTabKeepsThePageAndSaysItIsComingSoon) {
    std::vector<std::string> toasts;
    Shared<UIServices>().showNotification = [&](const std::string& text) { toasts.push_back(text); };
    Shared<UIServices>().sounds.switchTab = "audio/ui/tab";
    UIManager& ui = StartHome();
    WindowTab& home = *ui.GetWindow<WindowTab>(WindowID::Home);
    // Starts from tab 1 and not from the default 2, so the check can tell keeping the current page
    // from falling back to the default.
    home.SetTab(1);
    Step();
    // The four tabs span 140 to 940 around the centre 540, so the centre of the last one, tab 3,
    // lies at 540 + 100 + 200 = 840. Its entry in canClickTabs is false.
    Tap({540 + 100 + 200, 100});
    EXPECT_EQ(home.tabIndex(), 1);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(sounds.back(), "audio/ui/tab") << "the tab sound plays for a locked tab too";
    EXPECT_FALSE(Probe(WindowID::Home).node().Find("page3")->activeSelf());
    EXPECT_TRUE(Probe(WindowID::Home).node().Find("page1")->activeSelf());
}

TEST_F(UIManagerTest, InBattleTheBackKeyPausesClosesPopupsAndLeavesTheEndWindowsAlone) {
    StartHome();
    StartBattle();
    BackKey();
    EXPECT_EQ(manager->stack(), Stack{WindowID::Battle}) << "the back key needs two windows";
    // Called directly on a lone Battle, this opens Pause over it instead of closing it. The need
    // for two windows belongs to the key and not to this call.
    manager->CloseTopWindow();
    EXPECT_EQ(manager->stack(), (Stack{WindowID::Battle, WindowID::Pause}));
    BackKey();
    EXPECT_EQ(manager->stack(), Stack{WindowID::Battle});

    // The revive offer is not among them: the key closes it, which declines it.
    for (const WindowID end : {WindowID::Win, WindowID::Lose, WindowID::Roguelike}) {
        // The stack now has two entries, which is enough for the key to act, as it did on Pause
        // above. An unchanged stack therefore shows that these ids are exempt.
        manager->RequestOpenWindow(end);
        BackKey();
        EXPECT_EQ(manager->stack(), (Stack{WindowID::Battle, end})) << EnumName(end);
        // A direct request still closes an end window, which leaves Battle alone for the next
        // round.
        manager->RequestHideWindow(end);
    }
    manager->RequestOpenWindow(WindowID::Pause);
    // The key closed Pause earlier in this test, so the flag is what holds it open now. The
    // service reads the flag at the time of the call, so it can be set midway.
    isTutorialRunning = true;
    BackKey();
    EXPECT_EQ(manager->stack(), (Stack{WindowID::Battle, WindowID::Pause})) << "ignored during a tutorial";
}

TEST_F(UIManagerTest, TheBackKeyDoesNothingWhileTheLoadingCoverIsUp) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Rule);
    // Loading counts as begun when this call returns, before a single step has run.
    Task<> cover = ui.LoadWindowPlayCloudIn();
    EXPECT_TRUE(ui.isLoading());
    BackKey();
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::Rule}));
    // Loading ends with the call itself, so the next key press already closes Rule.
    ui.LoadWindowPlayCloudOut();
    EXPECT_FALSE(ui.isLoading());
    BackKey();
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
}

TEST_F(UIManagerTest, TheBackKeyDoesNothingOnceTheHomeWindowsAreGone) {
    UIManager& ui = StartHome();
    // Stops halfway on purpose: the fixture's StartBattle would go on to close the windows and
    // start the battle.
    Task<> battle = ui.PrepareBattle();
    Step();
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home}) << "home entries stay until the battle starts";
    // Home on its default tab would answer this key with the question about quitting, so the empty
    // list shows that the press was dropped.
    BackKey();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
}

TEST_F(UIManagerTest, TheWinWindowWaitsInRealTimeAndTheLoseWindowDoesNot) {
    StartHome();
    StartBattle();
    // With scaled time stopped, just a wait in real time can open Win. The checks stand on both
    // sides of the 1.3 s: still closed after 1.2, open after 1.4.
    Time::SetTimeScale(0);
    // The stack is emptied and Input closed within this call; Win alone is left for later.
    manager->OnBattleEnd(true, 1.3f);
    EXPECT_TRUE(manager->stack().empty());
    EXPECT_FALSE(Probe(WindowID::Input).IsOpen());
    RunFor(1.2);
    EXPECT_FALSE(Probe(WindowID::Win).IsOpen());
    RunFor(0.2);
    EXPECT_TRUE(Probe(WindowID::Win).IsOpen());
    Time::SetTimeScale(1);

    // The current group is already Battle, so this is a restart through ReloadBattle.
    StartBattle();
    // The same 1.3 s is passed for a loss, but Lose is open as soon as the call returns.
    manager->OnBattleEnd(false, 1.3f);
    EXPECT_TRUE(Probe(WindowID::Lose).IsOpen());

    StartBattle();
    isOnboard = true;
    // A lost onboard battle leaves the stack empty, both at once and later: the 2 s run well past
    // the delay passed in.
    manager->OnBattleEnd(false, 1.3f);
    RunFor(2);
    EXPECT_EQ(manager->stack(), Stack{});
}

TEST_F(UIManagerTest, UnstackedWindowsNeverChangeTheStack) {
    UIManager& ui = StartHome();
    EXPECT_TRUE(Probe(WindowID::Noti).IsOpen());
    // Turning the right on opens the debug window by itself, with no request to the manager from
    // here.
    Shared<GameSetup>().TurnOnDebug();
    EXPECT_TRUE(Probe(WindowID::Debug).IsOpen());
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    StartBattle();
    EXPECT_EQ(ui.stack(), Stack{WindowID::Battle});
    // windowOpened also holds windows that stand outside the stack, so the two can't be used for
    // one another.
    EXPECT_TRUE(ui.windowOpened.contains(WindowID::Input));
}

TEST_F(UIManagerTest, TheDebugWindowIsBuiltOnlyOnceTheDebugRightHoldsAndThenInItsListedPlace) {
    UIManager& ui = StartHome();
    const Node& overlay = ui.frame()->overlayGroup()->node();
    // Lists the overlay group's children in order, by window id where the child is a window and by
    // node name otherwise, so a child that is no window would show up in the comparison too.
    const auto builtNames = [&] {
        std::vector<std::string> names;
        for (const auto& child : overlay.children())
            names.push_back(child->GetComponent<Window>()
                                ? std::string(EnumName(child->GetComponent<Window>()->windowID()))
                                : child->name());
        return names;
    };
    EXPECT_EQ(ui.debugWindow(), nullptr);
    EXPECT_EQ(ui.GetWindow(WindowID::Debug), nullptr);
    // BuyItem and Tutorial are absent because the setting gives them no layout. Debug has one, and
    // is held back by the missing right.
    EXPECT_EQ(builtNames(), (std::vector<std::string>{"Reward", "Noti", "Load"})) << "nothing of it in a plain run";
    ui.OpenDebugWindow();
    EXPECT_EQ(ui.debugWindow(), nullptr) << "asked without the right";

    Shared<GameSetup>().TurnOnDebug();
    ASSERT_NE(ui.debugWindow(), nullptr);
    EXPECT_TRUE(ui.debugWindow()->IsOpen());
    // Debug is built after the others but stands between Reward and Noti, as in the group's list,
    // so it can't simply be appended.
    EXPECT_EQ(builtNames(), (std::vector<std::string>{"Reward", "Debug", "Noti", "Load"}));
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    ui.OpenDebugWindow();
    EXPECT_EQ(builtNames().size(), 4u) << "built once";
}

// The first callback runs when Shop covers Rule and again at the tap, which makes 2: uncovering
// Rule neither runs it nor drops it.
TEST_F(UIManagerTest, CloseCallbacksPersistAndAlsoRunWhenAScreenCoversTheWindow) {
    UIManager& ui = StartHome();
    int first = 0;
    int second = 0;
    ui.RequestOpenWindow(WindowID::Rule, {}, Callback<>::Unowned([&] { ++first; }));
    ui.RequestOpenWindow(WindowID::Shop);
    EXPECT_EQ(first, 1) << "covered by a screen";
    ui.RequestHideWindow(WindowID::Shop);
    EXPECT_TRUE(Probe(WindowID::Rule).IsOpen()) << "uncovered, with no callback given";
    Tap(PopupClose);
    EXPECT_EQ(first, 2);

    // A new callback replaces the kept one, so this closing raises second to 1 and leaves first at
    // 2.
    ui.RequestOpenWindow(WindowID::Rule, {}, Callback<>::Unowned([&] { ++second; }));
    ui.RequestHideWindow(WindowID::Rule);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(UIManagerTest, AOnceCallbackRunsOnlyWhenItsWindowClosesAndIsThenLetGo) {
    UIManager& ui = StartHome();
    int closed = 0;
    // Being covered by a screen doesn't count as closing for this kind of callback, so closed
    // stays 0 while Shop comes and goes, and becomes 1 at the tap.
    ui.RequestOpenWindowOnce(WindowID::Rule, {}, Callback<>::Unowned([&] { ++closed; }));
    ui.RequestOpenWindow(WindowID::Shop);
    ui.RequestHideWindow(WindowID::Shop);
    EXPECT_EQ(closed, 0) << "a screen that covered it and went";
    ASSERT_TRUE(Probe(WindowID::Rule).IsOpen());
    Tap(PopupClose);
    EXPECT_EQ(closed, 1);

    ui.RequestOpenWindow(WindowID::Rule);
    Tap(PopupClose);
    EXPECT_EQ(closed, 1) << "opened again without it";

    // Asked for while the window is already open, it is not taken; a scene change drops a waiting one.
    ui.RequestOpenWindow(WindowID::Rule);
    ui.RequestOpenWindowOnce(WindowID::Rule, {}, Callback<>::Unowned([&] { ++closed; }));
    Tap(PopupClose);
    // This one is accepted, since Rule is closed again, but CloseAllWindow lets it go without
    // running it. Opening and hiding Rule afterwards must not bring it back, so the count is still
    // 1.
    ui.RequestOpenWindowOnce(WindowID::Rule, {}, Callback<>::Unowned([&] { ++closed; }));
    ui.CloseAllWindow();
    ui.RequestOpenWindow(WindowID::Rule);
    ui.RequestHideWindow(WindowID::Rule);
    EXPECT_EQ(closed, 1);
}

// The callback asks for a window from within the closing of another. The closing may take away
// Rule's entry but not the one that its own callback has just added.
TEST_F(UIManagerTest, ACloseCallbackMayOpenTheNextPopup) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Rule, {},
                         Callback<>::Unowned([&] { Shortcut::UI()->RequestOpenWindow(WindowID::GiftCode); }));
    Tap(PopupClose);
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::GiftCode}));
    // GiftCode was opened without a callback, so closing it opens nothing further.
    Tap(PopupClose);
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
}

// The block is a flag and not a count: two requests to block are undone by one to unblock. A
// caller that unblocks therefore lifts the block of another caller as well.
TEST_F(UIManagerTest, OneUnblockUndoesAnyNumberOfBlocks) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Rule);
    ui.RequestBlockScreen(true);
    ui.RequestBlockScreen(true);
    Tap(PopupClose);
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::Rule})) << "presses do not reach the windows";
    ui.RequestBlockScreen(false);
    Tap(PopupClose);
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
}

TEST_F(UIManagerTest, BackToHomeClosesDownToHome) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Shop);
    ui.RequestOpenWindow(WindowID::Rule);
    ui.RequestOpenWindow(WindowID::GiftCode);
    // Shop, Rule and GiftCode stand above Home, which Shop has hidden. Three entries have to go,
    // and Home has to be shown again.
    ui.BackToHome();
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    EXPECT_TRUE(Probe(WindowID::Home).IsOpen());
}

TEST_F(UIManagerTest, RequestsForWindowsThatNoGroupListsFailWithAMessage) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Mail);
    ui.RequestHideWindow(WindowID::Mail);
    ui.RequestOpenWindow(WindowID::Rule);
    // Asking for a window that is already open adds no second entry and logs no error.
    ui.RequestOpenWindow(WindowID::Rule, {},
                         Callback<>::Unowned([] { FAIL() << "an open window keeps its callback"; }));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("UIManager | RequestOpenWindow Mail fail! Current group: Home",
                                                       "UIFrame hide window Mail fail!"));
    EXPECT_EQ(ui.stack(), (Stack{WindowID::Home, WindowID::Rule}));
    // Closes Rule so that the failing callback would run here if the second request had taken it.
    ui.RequestHideWindow(WindowID::Rule);
}

} // namespace
} // namespace ostrabay

// When the controller starts which runner, what it tells the home screen, and what stopping a runner gives back.
#include "tutorial/Tutorial.h"
#include "battle/rating/TimescaleService.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "fixtures/HomeGameTest.h"
#include "online/time/InternetTime.h"
#include "platform/time/NetworkTimeSettings.h"
#include "state/clock/TimeManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/TutorialSwitch.h"
#include "tutorial/TutorialWindow.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/window/UIFrame.h"

#include <fstream>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

const std::vector<std::string> Forced{"level_1", "shop", "level_2", "upgrade_commander", "level_3", "equip_gear"};

class TutorialTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        Shared<TutorialSwitch>().isOn = true;
        tutorial = Shortcut::Tutorial();
        ASSERT_TRUE(tutorial);
    }
    void TearDown() override { Shared<TutorialSwitch>().isOn = false; }

    static void Complete(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            Progress::data()->Tutorial().OnCompletedRunner(id);
    }
    static void SetTeams(int count) {
        auto& teams = Progress::data()->formation().teams();
        for (int id = static_cast<int>(teams.size()); id < count; ++id)
            teams.emplace_back(id, CommanderID::SwordA, 1);
    }
    std::string Running() const {
        const TutorialRunner* runner = tutorial->currentRunner();
        return tutorial->IsRunning() && runner ? runner->RunnerID() : "";
    }

    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, ANewPlayerGetsTheFirstBattleAndARestartResumesTheChainWhereItStopped) {
    tutorial->OnEnterHomeFromSplash();
    EXPECT_EQ(Running(), "level_1");
    EXPECT_EQ(tutorial->currentRunner()->step(), 1) << "every start counts its first step";
    EXPECT_FALSE(Shared<UIServices>().isTutorialRunning && !Shared<UIServices>().isTutorialRunning());
    tutorial->StopRunner();
    Step();

    Complete({"level_1", "shop"});
    tutorial->OnEnterHomeFromSplash();
    EXPECT_EQ(Running(), "level_2");
    tutorial->StopRunner();
    Step();
    EXPECT_EQ(Running(), "");
}

TEST_F(TutorialTest, TheFormationLessonWaitsForSixTeamsAndEachHookStartsOneRunner) {
    Complete(Forced);
    SetTeams(5);
    tutorial->OnHomeFormationTabEnable();
    EXPECT_EQ(Running(), "");
    SetTeams(6);
    tutorial->OnHomeFormationTabEnable();
    EXPECT_EQ(Running(), "change_formation");
    tutorial->OnHomeCampaignTabEnable();
    EXPECT_EQ(Running(), "change_formation") << "nothing starts while a runner runs";
    tutorial->StopRunner();
}

TEST_F(TutorialTest, TheHomePopupsWaitWhileATutorialIsDueOrRunning) {
    EXPECT_FALSE(tutorial->CanShowAutoUIOnHome()) << "the chain is still due";
    Complete(Forced);
    Complete({"skill_tree"});
    EXPECT_TRUE(tutorial->CanShowAutoUIOnHome());
    SetTeams(6);
    EXPECT_FALSE(tutorial->CanShowAutoUIOnHome()) << "the formation lesson is due";
    tutorial->OnHomeCampaignTabEnable();
    EXPECT_EQ(Running(), "change_formation");
    EXPECT_FALSE(tutorial->CanShowAutoUIOnHome());
    tutorial->StopRunner();
    Shared<TutorialSwitch>().isOn = false;
    EXPECT_TRUE(tutorial->CanShowAutoUIOnHome()) << "with tutorials off the popups always show";
}

// Stopping gives back the back key, the screen, the pause and the overlays, whatever step the runner was in.
TEST_F(TutorialTest, StoppingARunnerGivesBackEverythingItHeld) {
    Complete({"level_1", "shop", "level_2"});
    tutorial->OnEnterHomeFromSplash();
    ASSERT_EQ(Running(), "upgrade_commander");
    RunFor(0.2);
    UIFrame& frame = *Shortcut::UI()->frame();
    EXPECT_TRUE(frame.isBlocked()) << "the runner's first beat blocks the screen";
    RunFor(0.5);
    TutorialWindow* window = tutorial->window();
    ASSERT_TRUE(window->IsFocusOnUIShown());
    Node* lifted = window->focusedControl();
    ASSERT_TRUE(lifted);
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);

    tutorial->StopRunner();
    Step();
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_FALSE(Shared<UIServices>().isTutorialRunning());
    EXPECT_FALSE(frame.isBlocked());
    EXPECT_FALSE(window->IsFocusOnUIShown());
    EXPECT_EQ(window->focusedControl(), nullptr);
    EXPECT_FALSE(Progress::data()->Tutorial().IsRunnerCompleted("upgrade_commander"));
    RunFor(2);
    EXPECT_EQ(Running(), "") << "nothing of the stopped runner comes back";
}

// A control that is not there ends the runner with a warning and leaves nothing dark, blocked or paused; it does not
// start again in that run, and the chain goes on past it.
TEST_F(TutorialTest, ARunnerWhoseControlIsMissingGivesUpAndLeavesTheScreenFree) {
    Complete({"level_1", "shop", "level_2"});
    Node* slot = Shortcut::UI()->GetWindow(WindowID::Home)->node().FindDescendant("lineup0");
    ASSERT_TRUE(slot);
    slot->SetName("lineupMoved");
    tutorial->OnEnterHomeFromSplash();
    TutorialWindow* window = tutorial->window();
    for (int frame = 0; frame < 240 && !window->IsFocusOnUIShown(); ++frame)
        Step();
    window->focusTouchButton().onClick();
    RunFor(1);
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_FALSE(Shortcut::UI()->frame()->isBlocked());
    EXPECT_FALSE(window->IsFocusOnUIShown());
    EXPECT_FALSE(Shared<TimescaleService>().IsAffectOn(TimescaleService::AffectID::Pause));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("upgrade_commander cannot go on")));
    EXPECT_FALSE(Progress::data()->Tutorial().IsRunnerCompleted("upgrade_commander"));
    tutorial->OnEnterHomeFromSplash();
    EXPECT_EQ(Running(), "level_3") << "the chain goes on past it";
    tutorial->StopRunner();
}

// A lesson that begins while a screen covers its control holds nothing and points at nothing until the player has
// closed that screen; then it points at the control, and nothing was logged.
TEST_F(TutorialTest, ALessonBegunUnderAWindowPointsOnceThePlayerHasClosedIt) {
    Complete({"level_1", "shop", "level_2"});
    UIManager& ui = *Shortcut::UI();
    ui.RequestOpenWindow(WindowID::Shop);
    RunFor(1);
    const Node& tab = *ui.GetWindow(WindowID::Home)->node().FindDescendant("tab1");
    ASSERT_FALSE(tab.activeInHierarchy()) << "the shop covers the home screen";
    log.TakeErrors();
    tutorial->OnEnterHomeFromSplash();
    ASSERT_EQ(Running(), "upgrade_commander");
    RunFor(3);
    TutorialWindow* window = tutorial->window();
    EXPECT_FALSE(window->IsFocusOnUIShown());
    EXPECT_FALSE(ui.frame()->isBlocked());

    ui.RequestHideWindow(WindowID::Shop);
    for (int frame = 0; frame < 240 && !window->IsFocusOnUIShown(); ++frame)
        Step();
    ASSERT_TRUE(window->IsFocusOnUIShown());
    ASSERT_TRUE(window->focusedControl());
    EXPECT_EQ(window->focusedControl()->name(), "tab1");
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    tutorial->StopRunner();
}

// A game whose time sources do not answer: its clock stays on the device's time, not synchronised.
class UnsyncedTutorialTest : public TutorialTest {
protected:
    void SetUp() override {
        std::ofstream(dataDirectory.path() / NetworkTimeSettings::FileName)
            << R"({"network": true, "server": "127.0.0.1", "port": 9, "service": "http://127.0.0.1:9/"})";
        TutorialTest::SetUp();
    }
    void TearDown() override {
        InternetTime::Configure({});
        TutorialTest::TearDown();
    }
};

// The free summon shows only on a synchronised clock: without one the lesson asks for the time, again while no answer
// comes, and waits, pointing at nothing and holding nothing; it points at the free draw once the clock has the time.
TEST_F(UnsyncedTutorialTest, TheFreeSummonWaitsForTheClockWithoutHoldingTheScreen) {
    TimeManager& time = *Shortcut::Time();
    ASSERT_FALSE(time.IsSyncedTimeWithServer());
    Complete({"level_1"});
    tutorial->OnEnterHomeFromSplash();
    ASSERT_EQ(Running(), "shop");
    TutorialWindow* window = tutorial->window();
    for (int frame = 0; frame < 240 && !window->IsFocusOnUIShown(); ++frame)
        Step();
    ASSERT_TRUE(window->IsFocusOnUIShown()) << "the summon tab is pointed at";
    window->focusTouchButton().onClick();
    RunFor(4);
    EXPECT_FALSE(time.IsSyncedTimeWithServer());
    EXPECT_FALSE(window->IsFocusOnUIShown()) << "nothing is pointed at while the draw is hidden";
    EXPECT_FALSE(Shortcut::UI()->frame()->isBlocked());
    EXPECT_EQ(Running(), "shop");

    // The time answers the next ask, and the page offers its free draw at once.
    InternetTime::Configure({});
    for (int frame = 0; frame < 600 && !window->IsFocusOnUIShown(); ++frame)
        Step();
    EXPECT_TRUE(time.IsSyncedTimeWithServer());
    ASSERT_TRUE(window->IsFocusOnUIShown());
    ASSERT_TRUE(window->focusedControl());
    EXPECT_EQ(window->focusedControl()->name(), "buttonFree");
    tutorial->StopRunner();
    log.TakeErrors();
}

TEST_F(TutorialTest, TheLevelUpLessonCompletesOnItsTapsAndThenPointsTheWayToTheNextBattle) {
    Complete({"level_1", "shop", "level_2"});
    tutorial->OnEnterHomeFromSplash();
    TutorialWindow* window = tutorial->window();
    for (int focus = 0; focus < 3; ++focus) {
        for (int frame = 0; frame < 240 && !window->IsFocusOnUIShown(); ++frame)
            Step();
        ASSERT_TRUE(window->IsFocusOnUIShown()) << "focus " << focus;
        window->focusTouchButton().onClick();
        Step();
    }
    EXPECT_TRUE(Progress::data()->Tutorial().IsRunnerCompleted("upgrade_commander"));
    EXPECT_EQ(Running(), "upgrade_commander") << "the soft guide keeps it running";
    tutorial->StopRunner();
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay

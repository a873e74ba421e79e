// The overlays of the tutorial window on the home screen: what each waits for, what it holds and gives back.
#include "tutorial/TutorialWindow.h"
#include "battle/rating/TimescaleService.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/SortingOverride.h"
#include "fixtures/HomeGameTest.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialAssisstantUI.h"
#include "tutorial/TutorialCharName.h"
#include "tutorial/TutorialCinematicUI.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

// Opens the tutorial window over the home screen, without starting any lesson, so each overlay can
// be driven by its own call and its callbacks counted.
class TutorialWindowTest : public HomeGameTest {
protected:
    void SetUp() override {
        HomeGameTest::SetUp();
        Shortcut::UI()->RequestOpenWindow(WindowID::Tutorial);
        Step();
        // The window is fetched after a frame has run, and the set-up stops here if it did not
        // open, since each test uses the pointer unchecked.
        window = Shortcut::Tutorial()->window();
        ASSERT_TRUE(window && window->IsOpen());
    }

    Node& Home(std::string_view id) const {
        Node* node = Shortcut::UI()->GetWindow(WindowID::Home)->node().FindDescendant(id);
        EXPECT_TRUE(node) << id;
        return *node;
    }

    // A press and release of a finger or the mouse somewhere harmless, at the screen's middle.
    void Press(int pointer, bool release) {
        const Vec2 middle{Shared<Screen>().width() / 2.f, Shared<Screen>().height() / 2.f};
        Shared<Input>().Queue({.type = InputEvent::Type::PointerDown, .pointer = pointer, .position = middle});
        // Press and release go into separate frames, so code that looks at input once a frame sees
        // both. Without a release the pointer stays down.
        Step();
        if (release) {
            Shared<Input>().Queue({.type = InputEvent::Type::PointerUp, .pointer = pointer, .position = middle});
            Step();
        }
    }

    static bool IsPaused() { return Shared<TimescaleService>().IsAffectOn(TimescaleService::AffectID::Pause); }

    TutorialWindow* window = nullptr;
};

TEST_F(TutorialWindowTest, EverySpeakerHasANameAndAnythingElseIsRefused) {
    EXPECT_EQ(TutorialCharIDExts::GetName(TutorialCharID::Mimir), "Mimir");
    EXPECT_EQ(TutorialCharIDExts::GetName(TutorialCharID::E1_BruteA), "Jav");
    EXPECT_EQ(TutorialCharIDExts::GetName(TutorialCharID::B1_DualWielderA), "Knut");
    for (const TutorialCharID commander : {TutorialCharID::BowA, TutorialCharID::SpearA, TutorialCharID::ShieldD}) {
        EXPECT_FALSE(TutorialCharIDExts::GetName(commander).empty());
        EXPECT_TRUE(window->assistant().GetAssistantAvatar(commander)) << EnumName(commander);
    }
    // The value 9 belongs to no speaker. It must throw instead of returning an empty name that
    // would show up as a blank label.
    EXPECT_THROW(TutorialCharIDExts::GetName(static_cast<TutorialCharID>(9)), std::logic_error);
}

// Each message needs a tap once it is whole; a tap while it types only shows it whole.
TEST_F(TutorialWindowTest, TheDialogueTakesATapForEachWholeMessageAndPausesOnlyIfItWasNot) {
    int done = 0;
    window->ShowAssistant([&] { ++done; }, TutorialCharID::Mimir,
                          {"tutorial/tut-lv1-0", "tutorial/tut-lv1-1", "tutorial/tut-lv1-3"});
    Step();
    EXPECT_TRUE(IsPaused());
    Button& next = window->assistant().nextButton();
    // One frame after opening, the message is still typing, so this tap completes it and does not
    // move on. Three messages therefore take four taps in this test.
    next.onClick();
    Step();
    EXPECT_FALSE(window->assistant().message().text().empty()) << "the tap showed the whole first message";
    EXPECT_TRUE(window->IsAssistantShown());
    for (int tap = 0; tap < 2; ++tap) {
        // Typing goes on while the game is paused: three seconds are enough to finish a message,
        // and the tap after them moves to the next.
        RunFor(3);
        next.onClick();
        Step();
    }
    EXPECT_TRUE(window->IsAssistantShown()) << "the first tap only finished typing";
    RunFor(3);
    next.onClick();
    Step();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(window->IsAssistantShown());
    EXPECT_FALSE(IsPaused());

    // The pause is now on before the dialogue opens. Closing must restore what was there, not
    // simply switch the pause off.
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, true);
    window->ShowAssistant([&] { ++done; }, TutorialCharID::SpearA, {"tutorial/tut-first-elite-1"});
    RunFor(3);
    next.onClick();
    Step();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(IsPaused()) << "a pause that was on before stays on";
}

// A bubble that another takes over still lets its caller go on, and one with nothing to type ends.
TEST_F(TutorialWindowTest, ABubbleTakenOverOrEmptyStillCallsBack) {
    int first = 0;
    int second = 0;
    window->ShowAssistantMini([&] { ++first; }, TutorialCharID::Mimir, "tutorial/tut-lv1-2");
    Step();
    window->ShowAssistantMini([&] { ++second; }, TutorialCharID::Mimir, "tutorial/tut-lv2-0");
    // Checked without a frame in between: the first caller is released inside the call that takes
    // its bubble over, so it cannot be left waiting.
    EXPECT_EQ(first, 1);
    // No tap is given here; a small bubble types its line and then ends by itself.
    RunFor(5);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(window->IsMiniShown());

    int empty = 0;
    // A key without a text leaves nothing to type, yet the callback must still come, or the lesson
    // waiting for it would stand still.
    window->ShowAssistantMini([&] { ++empty; }, TutorialCharID::Mimir, "tutorial/no-such-line");
    RunFor(2.5);
    EXPECT_EQ(empty, 1);
    log.TakeErrors();

    int pointed = 0;
    int alarm = 0;
    window->ShowAssistantMini([&] { ++alarm; }, TutorialCharID::Mimir, "tutorial/tut-lv1-2");
    window->ShowFocusOnUIObject(Home("tab2"), [&] { ++pointed; }, TutorialCharID::Mimir, "tutorial/tut-lv1-4");
    EXPECT_EQ(alarm, 1) << "the focus's own bubble took the alarm's over";
    // The tap on the focus also ends the bubble that came with it, and its callback runs within
    // the click.
    window->focusTouchButton().onClick();
    EXPECT_EQ(pointed, 1);
    EXPECT_FALSE(window->IsMiniShown());
}

TEST_F(TutorialWindowTest, AFocusLiftsTheControlAboveTheDimAndGivesItBackOnTheTap) {
    Node& tab = Home("tab1");
    // Lifting may move the control to another layer, so the old one is noted to prove that it
    // comes back.
    const int layer = tab.layer();
    int tapped = 0;
    window->ShowFocusOnUIObject(tab, [&] { ++tapped; }, TutorialCharID::Mimir, "");
    Step();
    ASSERT_TRUE(window->IsFocusOnUIShown());
    ASSERT_TRUE(tab.GetComponent<SortingOverride>());
    // The lift is a sorting override placed on the control itself. It has to be gone after the
    // tap, or the control would keep drawing above other windows.
    EXPECT_EQ(tab.GetComponent<SortingOverride>()->order(), TutorialWindow::LiftedOrder);
    EXPECT_EQ(window->focusedControl(), &tab);
    EXPECT_FALSE(window->IsMiniShown()) << "no message, no bubble";
    window->focusTouchButton().onClick();
    Step();
    EXPECT_EQ(tapped, 1);
    EXPECT_FALSE(window->IsFocusOnUIShown());
    EXPECT_FALSE(tab.GetComponent<SortingOverride>());
    EXPECT_EQ(tab.layer(), layer);
    EXPECT_EQ(window->focusedControl(), nullptr);
}

// The soft pointer reports the next release anywhere, and whether that tap clicked the pointed button.
TEST_F(TutorialWindowTest, TheSoftPointerTellsWhetherTheNextTapClickedItsButton) {
    Node& tab = Home("tab1");
    Button& button = *tab.GetComponentInChildren<Button>();
    // The pointer listens to the button while it is shown. Comparing this count at the end, after
    // two uses, shows that it removed itself each time.
    const size_t listeners = button.onClick.size();
    // Empty means that no report has come yet, which a plain bool could not tell apart from a tap
    // that missed the button.
    std::optional<bool> report;
    window->ShowFocusSoft(tab, &button, [&](bool clicked) { report = clicked; });
    // The tap lands in the middle of the screen and the button gets no click, so the report is
    // false, and the pointer closes all the same.
    Press(InputEvent::Mouse, true);
    RunFor(0.2);
    ASSERT_TRUE(report);
    EXPECT_FALSE(*report);
    EXPECT_FALSE(window->IsFocusSoftShown());

    report.reset();
    window->ShowFocusSoft(tab, &button, [&](bool clicked) { report = clicked; });
    Step();
    // The click comes before the release, and the report is made at the release, so the pointer
    // has to remember the click until then.
    button.onClick();
    Press(InputEvent::Mouse, true);
    RunFor(0.2);
    ASSERT_TRUE(report);
    EXPECT_TRUE(*report);
    EXPECT_EQ(button.onClick.size(), listeners) << "the pointer left no listener on the button";
}

TEST_F(TutorialWindowTest, TheMissionEndsAfterThreeSecondsOrAtAFingerButNotAClick) {
    int done = 0;
    window->ShowMission("tutorial/tut-1-2", "tutorial/tut-lv1-1", [&] { ++done; });
    Press(InputEvent::Mouse, true);
    // Still short of the three seconds, so a count of 0 shows that the mouse click ended nothing.
    // One more second passes the limit.
    RunFor(2.5);
    EXPECT_EQ(done, 0);
    RunFor(1);
    EXPECT_EQ(done, 1);
    window->ShowMission("tutorial/tut-1-2", "tutorial/tut-lv1-1", [&] { ++done; });
    // The finger goes down and stays down: the touch itself ends the mission, without waiting for
    // a release.
    Press(0, false);
    RunFor(0.1);
    EXPECT_EQ(done, 2);
}

// The opening ends at its longest time however long its clip, and hides a second after calling back.
TEST_F(TutorialWindowTest, TheOpeningEndsAtItsLongestTimeOrAtSkip) {
    TutorialCinematicUI& cinematic = window->cinematic();
    int done = 0;
    window->PlayCinematic([&] { ++done; });
    // Stops half a second before the limit; the next 0.6 seconds cross it by 0.1. The picture is
    // still up at the callback and goes during the 1.1 seconds after it.
    RunFor(cinematic.endTimestamp() - 0.5);
    EXPECT_EQ(done, 0);
    RunFor(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(window->IsCinematicShown());
    RunFor(1.1);
    EXPECT_FALSE(window->IsCinematicShown());

    window->PlayCinematic([&] { ++done; });
    RunFor(1);
    // Skipping a second after the start calls back within two frames, long before the limit, and
    // also shows that the opening can be played again.
    cinematic.skipButton().onClick();
    Step(2);
    EXPECT_EQ(done, 2);
}

// What a skip gives back: the pause, the lifted control and the hand.
TEST_F(TutorialWindowTest, SkipEndsEveryOverlayAndGivesBackWhatItHeld) {
    Node& tab = Home("tab1");
    // Starting from an unpaused game makes the last check meaningful: the pause the dialogue
    // switches on must be off again after the skip.
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);
    // The dialogue, the focus with its bubble and the mission are all open together, each without
    // a callback, so the skip must also cope with having nobody to tell.
    window->ShowAssistant(nullptr, TutorialCharID::Mimir, {"tutorial/tut-lv1-0"});
    window->ShowFocusOnUIObject(tab, nullptr, TutorialCharID::Mimir, "tutorial/tut-lv1-4");
    window->ShowMission("tutorial/tut-1-2", "tutorial/tut-lv1-1", nullptr);
    Step();
    window->SkipTututorial();
    Step();
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(tab.GetComponent<SortingOverride>());
    for (const bool shown : {window->IsAssistantShown(), window->IsFocusOnUIShown(), window->IsMiniShown(),
                             window->IsMissionShown(), window->IsCinematicShown()})
        EXPECT_FALSE(shown);
}

} // namespace
} // namespace ostrabay

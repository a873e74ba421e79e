/*
 * Runs a tutorial script as two nested routines: the outer one counts the first step, waits for
 * the script and then reports a completed runner. Most steps share one shape: find the overlay
 * window, open it, arm a guard, show the overlay with a callback, and sleep until that callback
 * completes. The guard is then disarmed and the step counted, though the small assistant, the
 * cinematic and the screen block count none. Without an overlay window such a step returns at
 * once, and the script moves on.
 */
#include "tutorial/TutorialRunner.h"

#include "battle/input/InputWindow.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialWindow.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

// Ends the overlay of a step that is stopped before its overlay has called back.
class EndOnStop {
public:
    // The method given must be the one that ends the overlay being shown, since nothing here
    // checks that the two match.
    EndOnStop(TutorialWindow* window, void (TutorialWindow::*end)()) : _window(window), _end(end) {}
    EndOnStop(const EndOnStop&) = delete;
    EndOnStop& operator=(const EndOnStop&) = delete;
    // Runs when a step finishes as well as when it is stopped; the flag tells the two apart. The
    // Ref covers a window destroyed in the meantime.
    ~EndOnStop() {
        if (TutorialWindow* window = _window.get(); window && _isArmed)
            (window->*_end)();
    }
    // Called once the overlay has reported its own end, so that it is not ended twice.
    void Disarm() { _isArmed = false; }

private:
    Ref<TutorialWindow> _window;
    void (TutorialWindow::*_end)();
    bool _isArmed = true;
};

// Lifts the screen block of a step that is stopped while it holds it.
class UnblockOnStop {
public:
    UnblockOnStop() = default;
    UnblockOnStop(const UnblockOnStop&) = delete;
    UnblockOnStop& operator=(const UnblockOnStop&) = delete;
    // There is no flag here, because the block has to be lifted after a full wait just as after a
    // stop.
    ~UnblockOnStop() {
        if (UIManager* ui = Shortcut::UI())
            ui->RequestBlockScreen(false);
    }
};

} // namespace

void TutorialRunner::SetupAndRun() {
    // Reset before the routine is made, because the first thing that routine does is count step 1.
    _step = 0;
    _setup = IESetupAndRun();
}

Routine TutorialRunner::IESetupAndRun() {
    AddStep();
    // Kept in a member so that StopScript can reach it and isScriptRunning can ask about it.
    _run = IERun();
    co_await _run;
    // Completion is read from the saved progress. A script that ends without having recorded it,
    // as after a lost level, is not reported from here.
    if (Tutorial* controller = tutorial(); controller && IsCompleted())
        controller->OnTutorialRunnerDone(*this);
}

// The outer routine is stopped too, so it does not get as far as its report to the controller.
void TutorialRunner::StopScript() {
    _run.Stop();
    _setup.Stop();
}

void TutorialRunner::AddStep() {
    // Raised before use, so numbers start at 1: the first id of the runner "level_1" is
    // "tutorial_level_1_step_1". The step is logged even when there is no analytics service.
    ++_step;
    const std::string id = Format("tutorial_{0}_step_{1}", RunnerID(), _step);
    Log::Info("Tutorial | step {0}", id);
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->tutorial(id);
}

// Saved under the same id that IsCompleted asks for. It must be called before IERun ends, or the
// controller is not told.
void TutorialRunner::OnProgressCompleted() {
    if (ProgressData* data = Progress::data())
        data->Tutorial().OnCompletedRunner(RunnerID());
}

bool TutorialRunner::IsCompleted() const {
    return Tutorial::IsRunnerProgressComplete(RunnerID());
}

Tutorial* TutorialRunner::tutorial() {
    return Shortcut::Tutorial();
}

// Null when either the controller or its window is absent; the steps treat both alike.
TutorialWindow* TutorialRunner::window() {
    const Tutorial* controller = tutorial();
    return controller ? controller->window() : nullptr;
}

void TutorialRunner::OpenWindow() const {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::Tutorial);
}

// The script is stopped before the controller hears of it. Steps that call this return right
// after, as their script is over.
void TutorialRunner::Abandon(const std::string& missing) {
    Log::Warning("Tutorial | {0} cannot go on: {1}", RunnerID(), missing);
    StopScript();
    if (Tutorial* controller = tutorial())
        controller->OnTutorialRunnerAbandoned(*this);
}

Routine TutorialRunner::IEShowAssistant(TutorialCharID charID, std::vector<std::string> messageKeys) {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    OpenWindow();
    const Completion<> done;
    // Armed before the overlay is shown, so a stop at any point of the wait below finds it ready.
    EndOnStop end(overlay, &TutorialWindow::EndAssistant);
    overlay->ShowAssistant([done] { done.Complete(); }, charID, std::move(messageKeys));
    co_await done.task();
    end.Disarm();
    AddStep();
}

// Unlike the full assistant this counts no step, so adding or removing a bubble leaves the
// numbering alone.
Routine TutorialRunner::IEShowAssistantMini(TutorialCharID charID, std::string messageKey) {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    OpenWindow();
    const Completion<> done;
    EndOnStop end(overlay, &TutorialWindow::EndAssistantMini);
    overlay->ShowAssistantMini([done] { done.Complete(); }, charID, std::move(messageKey));
    co_await done.task();
    end.Disarm();
}

Routine TutorialRunner::IEShowFocusOnUI(Ref<Node> focusTarget, Ref<Button> uiButton, TutorialCharID charID,
                                        std::string messageKey) {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    // A missing target abandons the whole runner, while a missing window above only skips the
    // step.
    if (!focusTarget) {
        Abandon("the control to point at is not there");
        co_return;
    }
    // A lesson can begin while a window still covers its control (a chest or a gift that popped up over the home
    // screen): it points once the player has closed that window, and holds nothing meanwhile.
    co_await WaitUntil([focusTarget] { return !focusTarget || focusTarget->activeInHierarchy(); });
    // The wait also ends when the target is destroyed, so it has to be tested again before it is
    // used.
    if (!focusTarget) {
        Abandon("the control to point at went away");
        co_return;
    }
    OpenWindow();
    const Completion<> done;
    EndOnStop end(overlay, &TutorialWindow::EndFocusOnUI);
    overlay->ShowFocusOnUIObject(
        *focusTarget,
        [done, uiButton] {
            // The click comes before the completion, so the control has acted by the time the
            // script goes on. If the button has gone, the step still completes without a click.
            if (Button* button = uiButton.get())
                button->onClick();
            done.Complete();
        },
        charID, std::move(messageKey));
    co_await done.task();
    end.Disarm();
    AddStep();
}

// Where the overlay points and where the tap lands are given separately. The target must exist,
// but it is not waited for as a control on the screen is.
Routine TutorialRunner::IEShowFocusOnWorldObject(Ref<Node> focusTarget, Vec3 simulateTapOnWorldPoint) {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    if (!focusTarget) {
        Abandon("the place to point at is not there");
        co_return;
    }
    OpenWindow();
    const Completion<> done;
    EndOnStop end(overlay, &TutorialWindow::EndFocusOnWorld);
    overlay->ShowFocusOnWorldObject(*focusTarget, [done, simulateTapOnWorldPoint] {
        // With no input window the tap is dropped, yet the step still completes and the script
        // does not hang.
        if (UIManager* ui = Shortcut::UI())
            if (auto* input = dynamic_cast<InputWindow*>(ui->inputWindow()))
                input->OnboardSimulateTapOnWorldPoint(simulateTapOnWorldPoint);
        done.Complete();
    });
    co_await done.task();
    end.Disarm();
    AddStep();
}

// The texts are moved into the overlay, so they must not be read here after the call.
Routine TutorialRunner::IEShowMission(std::string titleLoc, std::string descriptionLoc) {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    OpenWindow();
    const Completion<> done;
    EndOnStop end(overlay, &TutorialWindow::EndMission);
    overlay->ShowMission(std::move(titleLoc), std::move(descriptionLoc), [done] { done.Complete(); });
    co_await done.task();
    end.Disarm();
    AddStep();
}

Routine TutorialRunner::IEShowTouchGuide(std::string guideLoc, bool panOrPinch) {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    OpenWindow();
    const Completion<> done;
    EndOnStop end(overlay, &TutorialWindow::EndTouchGuide);
    overlay->ShowTouchGuide(std::move(guideLoc), panOrPinch, [done] { done.Complete(); });
    co_await done.task();
    end.Disarm();
    AddStep();
}

Routine TutorialRunner::IEShowBigWarning(std::string bigWarningLoc) {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    OpenWindow();
    const Completion<> done;
    EndOnStop end(overlay, &TutorialWindow::EndBigWarning);
    overlay->ShowBigWarning(std::move(bigWarningLoc), [done] { done.Complete(); });
    co_await done.task();
    end.Disarm();
    AddStep();
}

// Counts no step. Without a window it returns at once, and level 1 then loads its battle with no
// cinematic.
Routine TutorialRunner::IEPlayCinematic() {
    TutorialWindow* overlay = window();
    if (!overlay)
        co_return;
    OpenWindow();
    const Completion<> done;
    EndOnStop end(overlay, &TutorialWindow::EndCinematic);
    overlay->PlayCinematic([done] { done.Complete(); });
    co_await done.task();
    end.Disarm();
}

// In real time, so that a paused game does not hold it.
Routine TutorialRunner::IEBlockScreenFor(float duration) {
    UIManager* ui = Shortcut::UI();
    if (!ui)
        co_return;
    ui->RequestBlockScreen(true);
    // Lives until the routine ends, so it lifts the block after the delay as well as on a stop.
    const UnblockOnStop unblock;
    co_await DelayRealtime(duration);
}

// Without a window nothing is shown and onDone is not called, so a caller must not rely on it
// alone to go on.
void TutorialRunner::ShowFocusSoftOnUI(Node& focusTarget, Button* uiButton, std::function<void(bool)> onDone) {
    if (TutorialWindow* overlay = window())
        overlay->ShowFocusSoft(focusTarget, uiButton, std::move(onDone));
}

} // namespace ostrabay

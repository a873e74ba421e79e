// The base of every scripted tutorial: one script on the frame loop, an analytics step at its start and after each
// step that counts, and the report to the controller when the script ends.
//
// The steps show one overlay of the tutorial window each, or block the screen, and wait for it. A step that is
// stopped midway (its script stopped, the runner destroyed) ends its overlay, which gives back what it held. A step
// whose control is missing logs it and abandons the runner: nothing is left dark, paused or blocked.
#pragma once

#include "data/ids/TutorialCharID.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class Button;
class Node;
class Tutorial;
class TutorialWindow;

class TutorialRunner : public Component {
public:
    // The runner class's id, which keys its saved completion and its analytics steps.
    virtual const char* RunnerID() const = 0;

    // Once, right after the controller has added the runner: starts its script.
    void SetupAndRun();
    // Counts one analytics step, "tutorial_{id}_step_{n}".
    void AddStep();
    // Marks the runner complete and saves; the script may go on.
    void OnProgressCompleted();
    bool IsCompleted() const;
    // Ends the script and the step it is in, without reporting.
    void StopScript();

    int step() const { return _step; }
    bool isScriptRunning() const { return _run.isRunning(); }

protected:
    virtual Routine IERun() = 0;

    Routine IEShowAssistant(TutorialCharID charID, std::vector<std::string> messageKeys);
    Routine IEShowAssistantMini(TutorialCharID charID, std::string messageKey);
    // The tap performs the button's own click, once. A missing target abandons the runner.
    Routine IEShowFocusOnUI(Ref<Node> focusTarget, Ref<Button> uiButton, TutorialCharID charID, std::string messageKey);
    Routine IEShowFocusOnWorldObject(Ref<Node> focusTarget, Vec3 simulateTapOnWorldPoint);
    Routine IEShowMission(std::string titleLoc, std::string descriptionLoc);
    Routine IEShowTouchGuide(std::string guideLoc, bool panOrPinch);
    Routine IEShowBigWarning(std::string bigWarningLoc);
    Routine IEPlayCinematic();
    Routine IEBlockScreenFor(float duration);
    // Not a step: the caller waits for `onDone`, which tells whether the player's next tap clicked the button.
    void ShowFocusSoftOnUI(Node& focusTarget, Button* uiButton, std::function<void(bool)> onDone);

    // Opens the overlay window.
    void OpenWindow() const;
    // Logs what is missing and ends the runner without completing it.
    void Abandon(const std::string& missing);
    static TutorialWindow* window();
    // The controller, read afresh.
    static Tutorial* tutorial();

private:
    Routine IESetupAndRun();

    int _step = 0;
    Routine _setup;
    Routine _run;
};

} // namespace ostrabay

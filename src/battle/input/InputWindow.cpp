/*
 * Joins the window to its gesture receiver: OnSetup hands the window over, the receiver reports
 * pans and zooms back through it, and onboarding and tutorial calls are passed on.
 */
#include "battle/input/InputWindow.h"

#include "battle/input/InputReceiver.h"
#include "engine/scene/Template.h"

namespace ostrabay {

InputReceiver& InputWindow::receiver() const {
    return *_inputReceiver;
}

void InputWindow::OnSetup() {
    Window::OnSetup();
    // Until this runs, the receiver's factors and thresholds are zero and it has no window to
    // report to.
    _inputReceiver->Setup(*this);
}

void InputWindow::OnboardSimulateTapOnWorldPoint(Vec3 point) {
    _inputReceiver->OnboardSimulateTapOnWorldPoint(point);
}

void InputWindow::OnboardDisableInput() {
    _inputReceiver->OnboardDisableInput();
}

void InputWindow::TutorialSimulateRotateTo(float minAlpha, float maxAlpha, Callback<> onDone) {
    _inputReceiver->TutorialSimulateRotateTo(minAlpha, maxAlpha, std::move(onDone));
}

REGISTER_COMPONENT(InputWindow);

} // namespace ostrabay

// The full-screen layer under the battle HUD that turns gestures on the battlefield into camera turns, zooms and
// taps on the map.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "ui/window/Window.h"

namespace ostrabay {

class InputReceiver;

class InputWindow : public Window {
public:
    // A drag ended.
    Signal<> onPan;
    // A zoom was applied: the change of the camera's size, or the size a pinch set.
    Signal<float> onPinch;

    void OnPan() { onPan(); }
    void OnPinch(float zoomAmount) { onPinch(zoomAmount); }

    void OnboardSimulateTapOnWorldPoint(Vec3 point);
    void OnboardDisableInput();
    void TutorialSimulateRotateTo(float minAlpha, float maxAlpha, Callback<> onDone);

    InputReceiver& receiver() const;

protected:
    void OnSetup() override;

private:
    Ref<InputReceiver> _inputReceiver;

    FIELDS(InputWindow, _inputReceiver)
};

} // namespace ostrabay

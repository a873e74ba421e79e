// Reads the battle's gestures: a sideways drag turns the camera around the island and coasts on after a flick, a
// vertical drag, a pinch or the wheel zooms, and a tap that was neither becomes a ray to the battlefield.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollMotion.h"

#include <limits>

namespace ostrabay {

class CameraManager;
class InputWindow;

class InputReceiver : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    // Degrees of camera turn, and units of camera size, per screen width of movement.
    static constexpr float TurnPerScreenWidth = 144;
    static constexpr float ZoomPerScreenWidth = 40;
    // Shares of the screen's width and height that a drag travels before it turns or zooms.
    static constexpr float HorizontalThresholdShare = 0.027777778f;
    static constexpr float VerticalThresholdShare = 0.027777605f;
    // Camera size per notch of the wheel.
    static constexpr float WheelZoomStep = 3;
    // Seconds of real time after a pinch in which a release is no tap.
    static constexpr float TapAfterPinchSeconds = 0.15f;
    // A flick faster than this share of the screen's width a second keeps turning after the finger lifts.
    static constexpr float CoastSpeedShare = 0.75f;
    // A drag this many times longer than wide is vertical, and does not coast.
    static constexpr float VerticalRatio = 5;
    // Turns smaller than this, in degrees, are not applied.
    static constexpr float SmallestTurn = 0.01f;

    void Setup(InputWindow& inputWindow);

    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool IsPinching() const;
    void OnboardSimulateTapOnWorldPoint(Vec3 point);
    void OnboardDisableInput() { SetEnabled(false); }
    void TutorialSimulateRotateTo(float minAlpha, float maxAlpha, Callback<> onDone);

    float anglePerPixel() const { return _anglePerPixel; }
    float horizontalThreshold() const { return _horizontalThreshold; }
    bool isTurning() const { return _startApplyHorizontalDrag; }
    bool isZooming() const { return _startApplyVerticalDrag; }

private:
    void OnUpdate() override;
    void TrackPinch();
    void TrackTurn();
    Routine RotateTo(float minAlpha, float maxAlpha, Callback<> onDone);
    static CameraManager* Cameras();

    Ref<InputWindow> _inputWindow;
    float _anglePerPixel = 0;
    float _stepPerPixel = 0;
    float _horizontalThreshold = 0;
    float _verticalThreshold = 0;
    float _screenWidth = 0;

    // The invisible content that a sideways drag moves and that coasts on after it, in screen pixels.
    ScrollMotion _scroll;
    float _scrollViewLastX = 0;

    bool _isDraging = false;
    float _lastTimePinch = std::numeric_limits<float>::lowest();
    float _horizontalDrag = 0;
    bool _startApplyHorizontalDrag = false;
    float _verticalDrag = 0;
    bool _startApplyVerticalDrag = false;
    float _dragHorizontalJourney = 0;
    float _dragVerticalJourney = 0;
    float _startPinchDistance = 0;
    float _startZoom = 0;
    Routine _rotate;

    FIELDS(InputReceiver)
};

} // namespace ostrabay

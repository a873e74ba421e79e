/*
 * Sorts drags, pinches, the wheel and taps into camera turns, zooms and rays to the map. OnDrag
 * zooms directly, while sideways movement goes into _scroll, whose offset TrackTurn converts to
 * rotation on each update, during the drag and while it coasts. The two _startApply flags exclude
 * each other: the axis that passes its threshold first locks the other out until the next
 * OnBeginDrag. Setup has to run first, because the factors and thresholds come from the screen
 * size it reads. The camera and the tap target are looked up at each use and skipped when absent.
 */
#include "battle/input/InputReceiver.h"

#include "battle/camera/CameraManager.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/input/InputWindow.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <cmath>

namespace ostrabay {

namespace {

// The scroll content never reaches an end.
constexpr double EndlessScroll = 1e12;

} // namespace

CameraManager* InputReceiver::Cameras() {
    return Shared<BattleHudLink>().camera;
}

void InputReceiver::Setup(InputWindow& inputWindow) {
    _inputWindow = &inputWindow;
    const Screen& screen = Shared<Screen>();
    _screenWidth = static_cast<float>(screen.width());
    // On a screen 1080 pixels wide this is 144 / 1080, about 0.13 degrees a pixel, and the
    // sideways threshold below comes to 30 pixels.
    _anglePerPixel = TurnPerScreenWidth / _screenWidth;
    _stepPerPixel = ZoomPerScreenWidth / _screenWidth;
    _horizontalThreshold = HorizontalThresholdShare * _screenWidth;
    _verticalThreshold = VerticalThresholdShare * static_cast<float>(screen.height());
    _isDraging = false;
    // The lowest float makes the last pinch lie endlessly far back, so the first tap is not
    // rejected.
    _lastTimePinch = std::numeric_limits<float>::lowest();
    _startPinchDistance = 0;
    _scroll.SetRange(-EndlessScroll, EndlessScroll);
    _scroll.JumpTo(0);
    _scrollViewLastX = 0;
}

bool InputReceiver::IsPinching() const {
    return Shared<Input>().touchCount() > 1;
}

void InputReceiver::OnBeginDrag(const PointerEvent&) {
    _startApplyHorizontalDrag = false;
    _startApplyVerticalDrag = false;
    _horizontalDrag = 0;
    _verticalDrag = 0;
    _dragHorizontalJourney = 0;
    _dragVerticalJourney = 0;
    _isDraging = true;
    _scroll.BeginDrag();
}

void InputReceiver::OnDrag(const PointerEvent& event) {
    if (IsPinching())
        return;
    const Vec2 delta = event.delta;
    // Fed before either axis is chosen, because TrackTurn reads the sideways travel from the
    // scroll to make its own choice.
    _scroll.Drag(delta.x, Time::unscaledDeltaTime());
    // Journeys add up absolute movement, while the drag sums keep the sign: 40 pixels right and 40
    // back make a journey of 80 but a drag of 0.
    _dragHorizontalJourney += std::abs(delta.x);
    _dragVerticalJourney += std::abs(delta.y);
    if (!_startApplyVerticalDrag) {
        _verticalDrag += delta.y;
        if (std::abs(_verticalDrag) > _verticalThreshold && !_startApplyHorizontalDrag)
            _startApplyVerticalDrag = true;
        else
            return;
    }
    // Up zooms in: a smaller camera size.
    const float zoom = delta.y * _stepPerPixel;
    if (zoom == 0)
        return;
    if (CameraManager* cameras = Cameras())
        cameras->RequestZoomByMouse(-zoom);
    if (InputWindow* window = _inputWindow.get())
        window->OnPinch(-zoom);
}

void InputReceiver::OnEndDrag(const PointerEvent&) {
    _isDraging = false;
    _scroll.EndDrag();
    // Travel of 300 pixels along y and 50 along x gives 6, above VerticalRatio, so that drag does
    // not coast. The zero check guards the division.
    const bool mostlyVertical =
        _dragHorizontalJourney != 0 && std::abs(_dragVerticalJourney / _dragHorizontalJourney) > VerticalRatio;
    // On a screen 1080 pixels wide the scroll has to move faster than 810 pixels a second.
    const bool fast = std::abs(_scroll.velocity()) > CoastSpeedShare * _screenWidth;
    // Only a sideways flick coasts on.
    if (!(fast && !mostlyVertical) && _scroll.velocity() != 0)
        _scroll.JumpTo(_scroll.offset());
    if (InputWindow* window = _inputWindow.get())
        window->OnPan();
}

void InputReceiver::OnPointerUp(const PointerEvent& event) {
    // The release that ends a drag is told from a tap by _isDraging, so this relies on OnPointerUp
    // arriving before OnEndDrag clears it.
    if (_isDraging || Time::unscaledTime() - _lastTimePinch < TapAfterPinchSeconds)
        return;
    const BattleHudLink& link = Shared<BattleHudLink>();
    const Camera* camera = link.camera ? link.camera->MainCamera() : nullptr;
    if (camera && link.tap)
        link.tap(camera->ScreenPointToRay(event.position));
}

void InputReceiver::OnUpdate() {
    const Input& input = Shared<Input>();
    CameraManager* cameras = Cameras();
    if (const float wheel = input.wheelDelta(); wheel != 0) {
        // Away from the player zooms in.
        const float delta = wheel * -WheelZoomStep;
        if (cameras)
            cameras->RequestZoomByMouse(delta);
        if (InputWindow* window = _inputWindow.get())
            window->OnPinch(delta);
    }
    if (input.touchCount() < 2) {
        // Forgetting the distance makes the next pinch start from its own fingers and zoom.
        _startPinchDistance = 0;
        TrackTurn();
    } else {
        TrackPinch();
    }
    // Recorded after tracking, so the next difference covers one update's movement. Pinch frames
    // record it too, so a turn does not jump when the second finger lifts.
    _scrollViewLastX = static_cast<float>(_scroll.offset());
}

void InputReceiver::TrackTurn() {
    // While a finger drags, OnDrag moves the scroll; stepping is for the coast after it.
    if (!_scroll.isDragging())
        _scroll.Step(Time::unscaledDeltaTime());
    const float x = static_cast<float>(_scroll.offset());
    const float diff = x - _scrollViewLastX;
    if (!_startApplyHorizontalDrag) {
        // Travel below the threshold is summed but never turned afterwards: the camera starts with
        // the movement of the frame that crosses it.
        _horizontalDrag += diff;
        if (!(std::abs(_horizontalDrag) > _horizontalThreshold && !_startApplyVerticalDrag))
            return;
        _startApplyHorizontalDrag = true;
    }
    const float turn = diff * _anglePerPixel;
    if (diff != 0 && std::abs(turn) > SmallestTurn)
        if (CameraManager* cameras = Cameras())
            cameras->RequestCameraRotateAround(turn);
}

void InputReceiver::TrackPinch() {
    const Input& input = Shared<Input>();
    // Stamped on every pinch frame, so the pause before taps count again runs from the pinch's
    // end.
    _lastTimePinch = Time::unscaledTime();
    const float distance = glm::length(input.touches()[0].position - input.touches()[1].position);
    CameraManager* cameras = Cameras();
    // The first frame with two fingers records the distance and camera size, and later frames
    // scale from those: from 200 pixels at size 10, spreading to 400 asks for 200 * 10 / 400 = 5.
    // Fingers at the same point would divide by zero, so that frame records again instead.
    if (_startPinchDistance != 0 && distance > 0) {
        // Spreading the fingers makes the camera's size smaller: it zooms in.
        const float size = _startPinchDistance * _startZoom / distance;
        if (cameras)
            cameras->RequestZoomByPinch(size);
        if (InputWindow* window = _inputWindow.get())
            window->OnPinch(size);
    } else {
        _startPinchDistance = distance;
        _startZoom = cameras ? cameras->OrthoSize() : 0;
    }
    _scroll.JumpTo(_scroll.offset());
}

void InputReceiver::OnboardSimulateTapOnWorldPoint(Vec3 point) {
    const BattleHudLink& link = Shared<BattleHudLink>();
    const Camera* camera = link.camera ? link.camera->MainCamera() : nullptr;
    if (!camera || !link.tap)
        return;
    // The ray runs from the camera's own position through the point, so no screen position is
    // needed.
    const Vec3 from = camera->node().position();
    // Zero for a point within 0.00001 of the camera.
    link.tap(Ray{from, Math::Normalized(point - from)});
}

void InputReceiver::TutorialSimulateRotateTo(float minAlpha, float maxAlpha, Callback<> onDone) {
    // An unfinished turn is stopped before the next one starts, so two never pull the camera at
    // once.
    _rotate.Stop();
    _rotate = RotateTo(minAlpha, maxAlpha, std::move(onDone));
}

Routine InputReceiver::RotateTo(float minAlpha, float maxAlpha, Callback<> onDone) {
    _scroll.JumpTo(_scroll.offset());
    UIManager* ui = Shortcut::UI();
    if (ui)
        ui->RequestBlockScreen(true);
    CameraManager* cameras = Cameras();
    if (cameras) {
        const float alpha = cameras->HorizontalAlpha();
        const float direction = (minAlpha - alpha) < (alpha + 360 - maxAlpha) ? 1.f : -1.f;
        // The camera turns at least once, even when it already stands within the range. At 360
        // degrees a second, a frame of 1/60 second moves it 6 degrees; the range has to be wider
        // than such a step, or the turn can pass over it.
        do {
            cameras->RequestCameraRotateAround(direction * 360 * Time::unscaledDeltaTime());
            co_await NextFrame();
            // Looked up again after the wait, since the camera may have gone meanwhile. The loop
            // then ends, and the screen is still unblocked and onDone still called.
            cameras = Cameras();
        } while (cameras && !(minAlpha < cameras->HorizontalAlpha() && cameras->HorizontalAlpha() < maxAlpha));
    }
    if ((ui = Shortcut::UI()))
        ui->RequestBlockScreen(false);
    if (onDone)
        onDone();
}

REGISTER_COMPONENT(InputReceiver);

} // namespace ostrabay

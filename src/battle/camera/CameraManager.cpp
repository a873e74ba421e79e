/*
 * Keeps the view as an angle, an orbit radius and an orthographic size, and turns them into a
 * camera pose in UpdateCamera. Turn and zoom requests, screen changes and the start and end zooms
 * alter these values and raise a flag, which the late update answers with one placement that the
 * fog camera and the sound listener follow. PrepareBattle comes first, as it sets the centre and
 * the zoom limits. A tutorial focus instead moves the camera directly and holds back late updates
 * until the next PrepareBattle.
 */
#include "battle/camera/CameraManager.h"

#include "battle/BattleWorldHooks.h"
#include "battle/island/Island.h"
#include "data/audio/BattleSoundConfig.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"

#include "engine/scene/Template.h"
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(CameraManager);

namespace {

constexpr float StartZoomOvershoot = 1.1f;
constexpr float EndZoomOut = 1.2f;
constexpr float EndZoomSeconds = 0.25f;
constexpr float FramingYaw = 315;  // Degrees: the opening angle.
constexpr float FramingMargin = 2; // Metres of sea kept beside the land's corners.

// Into 0 up to 360, however many turns the change was.
float Wrap360(float angle) {
    return Math::Repeat(angle, 360);
}

} // namespace

void CameraManager::SetCameras(Camera* mainCamera, Camera* fogCamera) {
    _mainCamera = mainCamera;
    _fogCamera = fogCamera;
}

void CameraManager::PrepareBattle(const CameraAdjust& adjust) {
    const float alpha = _alphaBase * Math::DegToRad;
    // The orbit's centre is raised so that the view meets the ground at the base radius: 50 *
    // tan(38 degrees) is about 39, and LookAtPoint(50) takes the same height off again.
    _center = {adjust.center().x, _radiusBase * std::tan(alpha), adjust.center().z};
    _radius = _radiusBase;
    _horizontalAlpha = FramingYaw;
    _islandSize = 3 * adjust.islandRadius() * std::sin(alpha);
    _landCorners = adjust.landCorners();
    // Zero tells FitScreen that there is no zoom to keep, so it takes the start size. The centre,
    // island size and corners must be set before that call, which reads them.
    _orthoSize = 0;
    FitScreen();
    _onboardPreventCameraUpdate = false;
    RequestUpdateCamera();
    UpdateCamera();
}

void CameraManager::OnEnable() {
    SetAudioListener(true);
    Shared<Screen>().onResized.Add(this, [this] {
        // The island size is 0 until PrepareBattle has run, and until then there is nothing to
        // fit.
        if (_islandSize > 0) {
            FitScreen();
            RequestUpdateCamera();
        }
    });
}

void CameraManager::OnDisable() {
    SetAudioListener(false);
    Shared<Screen>().onResized.RemoveAll(this);
}

void CameraManager::SetAudioListener(bool isOn) {
    // Set first, because CarryAudioListener returns at once while the flag is off.
    _audioListenerOn = isOn;
    if (isOn)
        CarryAudioListener();
    else
        Shared<AudioMixer>().SetListener(std::nullopt);
}

void CameraManager::CarryAudioListener() const {
    if (!_audioListenerOn || !_mainCamera)
        return;
    const Node& camera = _mainCamera->node();
    const float size = _mainCamera->orthographicSize();
    Shared<AudioMixer>().SetListener(
        AudioListener{camera.position(), camera.right(), camera.up(), size * _mainCamera->aspect(), size});
}

// The start size frames the island by its radius, or, on a screen too narrow for that, by the width that its land
// takes from the opening angle, with a margin; the zoom limits keep their ratios to it. Zoomed out all the way, the
// land fits the width from every angle. A change of screen keeps the zoom where it stood between its limits.
void CameraManager::FitScreen() {
    float size = _islandSize;
    const float aspect = _mainCamera ? _mainCamera->aspect() : 1;
    float widest = 0; // The farthest corner from the middle, on the ground's plane.
    if (!_landCorners.empty() && aspect > 0) {
        // Measured from the opening angle and the base radius, not the current ones, so a resize
        // after turning or zooming gives the same limits as a fresh start on that screen.
        const Vec3 position = PositionAt(FramingYaw, _radiusBase);
        const Quat view = Math::LookRotation(LookAtPoint(_radiusBase) - position);
        const Vec3 right = view * Math::Right, up = view * Math::Up;
        float halfWidth = 0, halfHeight = 0;
        for (const Vec3& corner : _landCorners) {
            const Vec3 offset = corner - LookAtPoint(_radiusBase);
            // The orthographic size is half the view's height, so the extents are taken as half
            // sizes from the middle along the view's own right and up.
            halfWidth = std::max(halfWidth, std::abs(glm::dot(offset, right)));
            halfHeight = std::max(halfHeight, std::abs(glm::dot(offset, up)));
            widest = std::max(widest, glm::length(Vec2(offset.x, offset.z)));
        }
        // A half width of 18 with the margin of 2 on a screen of aspect 0.5 needs a size of 40,
        // which wins over an island size of 30.
        size = std::max({size, (halfWidth + FramingMargin) / aspect, halfHeight + FramingMargin});
    }
    const float oldMin = _orthoSizeMin, oldMax = _orthoSizeMax;
    _orthoSizeMin = size * 2 / 3;
    // A start size of 30 gives limits of 20 and 40. If the farthest corner is 20 away and the
    // aspect is 0.5, the upper limit rises to 44.
    _orthoSizeMax = std::max(size * 4 / 3, aspect > 0 ? (widest + FramingMargin) / aspect : 0);
    // A zoom of 30 between old limits 20 and 40 stands halfway, so new limits of 30 and 60 turn it
    // into 45. Equal old limits would divide by zero, so they fall back to the start size.
    _orthoSize = _orthoSize > 0 && oldMax > oldMin
                     ? _orthoSizeMin + (_orthoSize - oldMin) / (oldMax - oldMin) * (_orthoSizeMax - _orthoSizeMin)
                     : size;
}

Vec3 CameraManager::PositionAt(float yaw, float radius) const {
    return _center + Math::AngleAxis(yaw, Math::Up) * Vec3(0, 0, -radius);
}

// The point drops in step with the radius, which keeps the downward angle the same at any
// distance: at radius 40 it lies about 7.8 above the ground, at 50 on it.
Vec3 CameraManager::LookAtPoint(float radius) const {
    return _center + Vec3(0, -radius * std::tan(_alphaBase * Math::DegToRad), 0);
}

void CameraManager::RequestUpdateCamera() {
    _isUpdateRequested = true;
}

void CameraManager::RequestCameraRotateAround(float deltaAngle) {
    _horizontalAlpha = Wrap360(_horizontalAlpha + deltaAngle);
    RequestUpdateCamera();
}

// Moves the radius towards its base by the share of the remaining zoom room just used, so it is
// back at the base when the zoom reaches its upper limit. With a limit of 40, going from 30 to 35
// uses half the room and takes a radius of 40 to 45. No room left means no move, and no division
// by zero.
void CameraManager::PullRadiusBack(float oldSize, float newSize) {
    const float room = _orthoSizeMax - oldSize;
    const float t = room == 0 ? 0 : Math::Clamp01((newSize - oldSize) / room);
    _radius = Math::Clamp(_radius + t * (_radiusBase - _radius), _radiusMin, _radiusMax);
}

void CameraManager::RequestZoomByMouse(float deltaZoom) {
    const float old = _orthoSize;
    _orthoSize = Math::Clamp(_orthoSize + deltaZoom, _orthoSizeMin, _orthoSizeMax);
    if (deltaZoom > 0)
        PullRadiusBack(old, _orthoSize);
    RequestUpdateCamera();
}

// Takes the wanted size itself, where the mouse version takes a change to add.
void CameraManager::RequestZoomByPinch(float pinchZoom) {
    const float old = _orthoSize;
    _orthoSize = Math::Clamp(pinchZoom, _orthoSizeMin, _orthoSizeMax);
    if (_orthoSize > old)
        PullRadiusBack(old, _orthoSize);
    RequestUpdateCamera();
}

void CameraManager::OnLateUpdate() {
    if (_onboardPreventCameraUpdate || !_isUpdateRequested)
        return;
    UpdateCamera();
}

// Uses up any pending request. The tutorial's hold is checked in OnLateUpdate alone, so a direct
// call places the camera even during a focus.
void CameraManager::UpdateCamera() {
    _isUpdateRequested = false;
    if (!_mainCamera)
        return;
    Node& camera = _mainCamera->node();
    const Vec3 position = PositionAt(_horizontalAlpha, _radius);
    camera.SetPosition(position);
    camera.SetForward(LookAtPoint(_radius) - position);
    _mainCamera->SetOrthographicSize(_orthoSize);
    FollowMainCam();
}

void CameraManager::FollowMainCam() {
    FogCamFollowMainCam();
    CarryAudioListener();
}

void CameraManager::FogCamFollowMainCam() {
    if (!_mainCamera || !_fogCamera)
        return;
    _fogCamera->node().SetPosition(_mainCamera->node().position());
    _fogCamera->node().SetForward(_mainCamera->node().forward());
    _fogCamera->SetOrthographicSize(_mainCamera->orthographicSize());
}

// Starts a tenth above the current size and returns to it; the OutBack ease dips below the target
// before settling. The tween writes the size without the zoom clamp.
void CameraManager::OnBattleStart() {
    const float target = _orthoSize;
    _orthoSize = target * StartZoomOvershoot;
    _sizeTween.Kill();
    _sizeTween = Tween::To<float>(
                     this, [this] { return _orthoSize; }, [this](float size) { _orthoSize = size; }, target,
                     START_BATTLE_ZOOM_DURATION)
                     .SetEase(Ease::OutBack)
                     .OnUpdate({this, &CameraManager::RequestUpdateCamera});
    RequestUpdateCamera();
}

void CameraManager::OnBattleEnd(bool isWin, float showDelay) {
    // Stopped first so that an earlier end zoom still waiting out its delay cannot start its
    // tweens later.
    _endZoom.Stop();
    _endZoom = EndZoom(isWin, showDelay);
}

// Only a win waits, in real time. With limits of 20 and 40 the view ends at 1.2 * 30 = 36. The
// radius tween asks for no updates itself: the size tween lasts equally long and its requests show
// both.
Routine CameraManager::EndZoom(bool isWin, float showDelay) {
    if (isWin)
        co_await DelayRealtime(showDelay);
    _radiusTween.Kill();
    _sizeTween.Kill();
    _radiusTween = Tween::To<float>(
        this, [this] { return _radius; }, [this](float radius) { _radius = radius; }, _radiusBase, EndZoomSeconds);
    _sizeTween = Tween::To<float>(
                     this, [this] { return _orthoSize; }, [this](float size) { _orthoSize = size; },
                     EndZoomOut * (_orthoSizeMin + _orthoSizeMax) / 2, EndZoomSeconds)
                     .OnUpdate({this, &CameraManager::RequestUpdateCamera});
    Shared<BattleWorldHooks>().PlaySound(&BattleSoundConfig::EndGameCamZoom);
}

void CameraManager::TutorialSetFocusTo(Vec3 focusPoint, float orthoSize, float duration) {
    _onboardPreventCameraUpdate = true;
    if (!_mainCamera)
        return;
    Node& camera = _mainCamera->node();
    // Looking back along the offset puts the focus point in the middle once the camera stands at
    // that point plus the offset.
    camera.SetForward(-Math::Normalized(_onboardOffset));
    if (duration == 0) {
        camera.SetPosition(focusPoint + _onboardOffset);
        _mainCamera->SetOrthographicSize(orthoSize);
        FollowMainCam();
        return;
    }
    _focusMove.Kill();
    _sizeTween.Kill();
    _focusMove = Tween::Move(camera, focusPoint + _onboardOffset, duration).SetUnscaled();
    Camera* main = _mainCamera.get();
    // Writes to the camera itself and leaves _orthoSize alone, so the player's zoom is kept. Late
    // updates are held back, so each step must bring the fog camera and listener along.
    _sizeTween = Tween::To<float>(
                     this, [main] { return main->orthographicSize(); },
                     [this, main](float size) {
                         main->SetOrthographicSize(size);
                         FollowMainCam();
                     },
                     orthoSize, duration)
                     .SetUnscaled();
}

void CameraManager::TutorialSetCameraRotateTo(float horizontalAlpha) {
    // The new angle lies as far to one side of the current one as the argument lies to the other:
    // at 315, an argument of 300 gives 330.
    _horizontalAlpha = Wrap360(2 * _horizontalAlpha - horizontalAlpha);
    RequestUpdateCamera();
}

} // namespace ostrabay

#include "battle/camera/CameraManager.h"

#include "battle/BattleWorldHooks.h"
#include "battle/island/Island.h"
#include "data/audio/BattleSoundConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include "engine/scene/Template.h"
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(CameraManager);

namespace {

constexpr float StartZoomOvershoot = 1.1f;
constexpr float EndZoomOut = 1.2f;
constexpr float EndZoomSeconds = 0.25f;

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
    const float radius = adjust.islandRadius();
    _center = {adjust.center().x, _radiusBase * std::tan(alpha), adjust.center().z};
    _radius = _radiusBase;
    _horizontalAlpha = 315;
    _orthoSizeMin = 2 * radius * std::sin(alpha);
    _orthoSizeMax = 4 * radius * std::sin(alpha);
    _orthoSize = (_orthoSizeMin + _orthoSizeMax) / 2;
    _onboardPreventCameraUpdate = false;
    RequestUpdateCamera();
    UpdateCamera();
}

void CameraManager::RequestUpdateCamera() {
    _isUpdateRequested = true;
}

void CameraManager::RequestCameraRotateAround(float deltaAngle) {
    _horizontalAlpha = Wrap360(_horizontalAlpha + deltaAngle);
    RequestUpdateCamera();
}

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

void CameraManager::UpdateCamera() {
    _isUpdateRequested = false;
    if (!_mainCamera)
        return;
    const float alpha = _alphaBase * Math::DegToRad;
    Node& camera = _mainCamera->node();
    const Vec3 position = _center + Math::AngleAxis(_horizontalAlpha, Math::Up) * Vec3(0, 0, -_radius);
    camera.SetPosition(position);
    camera.SetForward(_center + Vec3(0, -_radius * std::tan(alpha), 0) - position);
    _mainCamera->SetOrthographicSize(_orthoSize);
    FogCamFollowMainCam();
}

void CameraManager::FogCamFollowMainCam() {
    if (!_mainCamera || !_fogCamera)
        return;
    _fogCamera->node().SetPosition(_mainCamera->node().position());
    _fogCamera->node().SetForward(_mainCamera->node().forward());
    _fogCamera->SetOrthographicSize(_mainCamera->orthographicSize());
}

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
    _endZoom.Stop();
    _endZoom = EndZoom(isWin, showDelay);
}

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
    camera.SetForward(-Math::Normalized(_onboardOffset));
    if (duration == 0) {
        camera.SetPosition(focusPoint + _onboardOffset);
        _mainCamera->SetOrthographicSize(orthoSize);
        FogCamFollowMainCam();
        return;
    }
    _focusMove.Kill();
    _sizeTween.Kill();
    _focusMove = Tween::Move(camera, focusPoint + _onboardOffset, duration).SetUnscaled();
    Camera* main = _mainCamera.get();
    _sizeTween = Tween::To<float>(
                     this, [main] { return main->orthographicSize(); },
                     [this, main](float size) {
                         main->SetOrthographicSize(size);
                         FogCamFollowMainCam();
                     },
                     orthoSize, duration)
                     .SetUnscaled();
}

void CameraManager::TutorialSetCameraRotateTo(float horizontalAlpha) {
    _horizontalAlpha = Wrap360(2 * _horizontalAlpha - horizontalAlpha);
    RequestUpdateCamera();
}

} // namespace ostrabay

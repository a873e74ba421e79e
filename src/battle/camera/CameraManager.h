// The battle's orthographic camera: it orbits the island's middle at a fixed downward angle, turns and zooms on
// request, plays the start and end zooms, and can be taken over to frame a point. The fog camera copies it.
#pragma once

#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace ostrabay {

struct CameraAdjust;

class CameraManager : public Component {
public:
    static constexpr float START_BATTLE_ZOOM_DURATION = 1.5f;

    void SetCameras(Camera* mainCamera, Camera* fogCamera);
    Camera* MainCamera() const { return _mainCamera.get(); }
    float OrthoSize() const { return _orthoSize; }
    float HorizontalAlpha() const { return _horizontalAlpha; }
    float radius() const { return _radius; }
    float orthoSizeMin() const { return _orthoSizeMin; }
    float orthoSizeMax() const { return _orthoSizeMax; }

    // Frames the island and places the camera at once.
    void PrepareBattle(const CameraAdjust& adjust);
    void RequestUpdateCamera();
    void RequestCameraRotateAround(float deltaAngle);
    void RequestZoomByMouse(float deltaZoom);
    void RequestZoomByPinch(float pinchZoom);
    // The camera cannot be panned.
    void RequestPanCamera(float /*deltaStep*/) {}
    void OnBattleStart();
    void OnBattleEnd(bool isWin, float showDelay);
    void TutorialSetFocusTo(Vec3 focusPoint, float orthoSize, float duration);
    void TutorialSetCameraRotateTo(float horizontalAlpha);
    void FogCamFollowMainCam();
    // Places the camera now, as the step after the frame would; what must know the view before then calls it.
    void UpdateCamera();
    // While on (from the camera's enabling to its disabling), the mixer hears the battle's sounds from this view.
    void SetAudioListener(bool isOn);
    bool audioListenerOn() const { return _audioListenerOn; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void FitScreen();
    Vec3 PositionAt(float yaw, float radius) const;
    Vec3 LookAtPoint(float radius) const;
    void PullRadiusBack(float oldSize, float newSize);
    // What follows the main camera wherever it moves: the fog camera and the listener.
    void FollowMainCam();
    void CarryAudioListener() const;
    Routine EndZoom(bool isWin, float showDelay);

    Ref<Camera> _mainCamera;
    Ref<Camera> _fogCamera;
    float _radiusMin = 32.5f;
    float _radiusBase = 50;
    float _radiusMax = 67.5f;
    float _alphaBase = 38; // degrees down
    Vec3 _onboardOffset{32, 40, 48};

    Vec3 _center{0};
    float _horizontalAlpha = 315;
    float _orthoSize = 0;
    float _orthoSizeMin = 0;
    float _orthoSizeMax = 0;
    float _radius = 50;
    float _islandSize = 0; // The start size that the island's radius asks, before the screen's width is heard.
    std::vector<Vec3> _landCorners;
    // Requests made since the last update, within a frame or between frames; several give one update.
    bool _isUpdateRequested = false;
    bool _onboardPreventCameraUpdate = false;
    bool _audioListenerOn = false;
    Tween _sizeTween;
    Tween _radiusTween;
    Tween _focusMove;
    Routine _endZoom;

    FIELDS(CameraManager, _mainCamera, _fogCamera, _radiusMin, _radiusBase, _radiusMax, _alphaBase, _onboardOffset)
};

} // namespace ostrabay

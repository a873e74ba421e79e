/*
 * Turns the disc by a routine that runs once a frame from its present angle to a target fixed at
 * the start of the spin. The slice under the pointer is worked out again after each turn, and a
 * change starts KickPointer, which runs beside the spin without holding it up.
 */
#include "ui/wheel/UILuckyWheel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

float UILuckyWheel::WheelAngle() const {
    // The remainder keeps the sign of the angle, so -30 stays -30 here and becomes 330 below,
    // while 450 becomes 90.
    const float degrees = std::fmod(wheel->localEulerAngles().z, 360.f);
    return degrees < 0 ? degrees + 360 : degrees;
}

void UILuckyWheel::SetWheelAngle(float degrees) {
    wheel->SetLocalEulerAngles({0, 0, degrees});
}

void UILuckyWheel::Spin(int randomSlice, std::function<void(int)> onComplete) {
    if (!_isSpinning)
        SpinTheWheel(randomSlice, SliceCount, std::move(onComplete));
}

void UILuckyWheel::StopSpinning() {
    _isSpinning = false;
    // The target is fixed as a spin begins, so the disc can be put there at any point of the turn.
    SetWheelAngle(_targetAngle);
    StopAllRoutines();
}

Routine UILuckyWheel::SpinTheWheel(int randomSlice, int sliceCount, std::function<void(int)> onComplete) {
    _isSpinning = true;
    const float slice = 360.f / sliceCount;
    const int turns = Random::Range(LeastTurns, TurnsLimit);
    // With 6 turns and slice 3 of 10 this is 2160 + 108 = 2268 degrees, which rests at 108. The
    // start angle is below 360 and the target at least 1800, so the disc turns forward by more
    // than four turns.
    _targetAngle = turns * 360.f + slice * randomSlice;
    const float start = WheelAngle();
    float elapsed = 0;
    while (elapsed < _spinTime) {
        elapsed += Time::deltaTime();
        const float left = 1 - elapsed / _spinTime;
        // A cubic slow-down: halfway through the time, left is 0.5 and 1 - 0.125 = 0.875 of the
        // way is done. The last frame can carry elapsed past the spin time, and the clamp then
        // stops the disc from passing its target.
        const float t = std::clamp(1 - left * left * left, 0.f, 1.f);
        SetWheelAngle(start + t * (_targetAngle - start));
        const int under = static_cast<int>(std::floor(WheelAngle() / slice));
        if (under != _lastSliceIndex) {
            _lastSliceIndex = under;
            KickPointer();
        }
        co_await NextFrame();
    }
    SetWheelAngle(_targetAngle);
    Log::Info("The wheel stopped on slice {0}", randomSlice);
    _isSpinning = false;
    if (onComplete)
        onComplete(randomSlice);
}

// Swings the pointer out to the negative kick angle, then back to zero. The return speed divides
// the time of both swings: at 10, each takes 0.02 seconds instead of 0.2.
Routine UILuckyWheel::KickPointer() {
    float elapsed = 0;
    do {
        elapsed += Time::deltaTime() * _pointerReturnSpeed;
        pointer->SetLocalEulerAngles({0, 0, -_pointerKickAngle * std::clamp(elapsed / SwingTime, 0.f, 1.f)});
        co_await NextFrame();
    } while (elapsed < SwingTime);
    elapsed = 0;
    while (elapsed < SwingTime) {
        elapsed += Time::deltaTime() * _pointerReturnSpeed;
        pointer->SetLocalEulerAngles(
            {0, 0, _pointerKickAngle * std::clamp(elapsed / SwingTime, 0.f, 1.f) - _pointerKickAngle});
        co_await NextFrame();
    }
    pointer->SetLocalEulerAngles({0, 0, 0});
}

REGISTER_COMPONENT(UILuckyWheel);

} // namespace ostrabay

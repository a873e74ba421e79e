// The prize wheel of the event screens. It does not choose: it turns several times, slowing down, and stops with the
// given slice under the pointer, kicking the pointer aside as each slice boundary passes it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>

namespace ostrabay {

class UILuckyWheel : public Component {
public:
    static constexpr int SliceCount = 10;
    // The fewest and one more than the most full turns of a spin.
    static constexpr int LeastTurns = 5;
    static constexpr int TurnsLimit = 8;
    // Seconds of one swing of the pointer, before `pointerReturnSpeed`.
    static constexpr float SwingTime = 0.2f;

    bool IsSpinning() const { return _isSpinning; }
    // Ignored while a spin is in progress.
    void Spin(int randomSlice, std::function<void(int)> onComplete);
    // Stands the disc on the target at once; the caller completes the spin.
    void StopSpinning();
    float targetAngle() const { return _targetAngle; }

private:
    Routine SpinTheWheel(int randomSlice, int sliceCount, std::function<void(int)> onComplete);
    Routine KickPointer();
    // Degrees about the view axis, from 0 up to 360.
    float WheelAngle() const;
    void SetWheelAngle(float degrees);

    Ref<Node> wheel;
    Ref<Node> pointer;
    // Seconds of game time.
    float _spinTime = 4;
    // Degrees.
    float _pointerKickAngle = 15;
    float _pointerReturnSpeed = 10;
    bool _isSpinning = false;
    int _lastSliceIndex = -1;
    float _targetAngle = 0;

    FIELDS(UILuckyWheel, wheel, pointer, _spinTime, _pointerKickAngle, _pointerReturnSpeed)
};

} // namespace ostrabay

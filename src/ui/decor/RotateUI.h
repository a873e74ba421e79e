// Spins a UI element (a loading ring, a glow) by a fixed step each frame, the step taken from the first frame.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class RotateUI : public Component {
protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    bool _isUnscaledDeltaTime = false;
    // Degrees per second, as the first frame measures it.
    float _rotateSpeed = 100;
    Vec3 _eulers{0, 0, 0};
    bool _isInit = false;

    FIELDS(RotateUI, _isUnscaledDeltaTime, _rotateSpeed)
};

} // namespace ostrabay

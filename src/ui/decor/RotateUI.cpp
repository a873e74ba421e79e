/*
 * Works out one rotation step at start and applies it on every update.
 */
#include "ui/decor/RotateUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void RotateUI::OnStart() {
    const float step = _isUnscaledDeltaTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // At 100 degrees per second and a first frame of 0.016 s, the step is 1.6 degrees per frame,
    // whatever later frames last.
    _eulers = {0, 0, _rotateSpeed * step};
    _isInit = true;
}

void RotateUI::OnUpdate() {
    if (_isInit)
        node().SetLocalRotation(node().localRotation() * Math::Euler(_eulers));
}

REGISTER_COMPONENT(RotateUI);

} // namespace ostrabay

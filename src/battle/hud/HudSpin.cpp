/*
 * Starts or stops an endless turning tween on a light's node.
 */
#include "battle/hud/HudSpin.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace ostrabay {

void HudSpin::Apply(Node& light, bool isOn) {
    // Killed in both cases, so switching on twice never leaves two spins on one light.
    Tween::KillOf(light);
    light.SetActive(isOn);
    if (!isOn)
        return;
    light.SetLocalEulerAngles(Vec3(0));
    Tween::Spin(light, Vec3(0, 0, -360), TurnSeconds).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled();
}

} // namespace ostrabay

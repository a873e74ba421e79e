/*
 * Shows a house's health as a bar and hides it again once an unscaled deadline passes; each Show
 * moves that deadline on.
 */
#include "battle/island/HouseHealthHead.h"

#include "battle/island/FaceCamera.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(HouseHealthHead);

void HouseHealthHead::Setup() {
    Hide();
}

void HouseHealthHead::Show(float fillAmount) {
    node().SetActive(true);
    if (_fill) {
        // Stretches x alone, keeping the height and depth the fill was built with.
        Vec3 scale = _fill->localScale();
        scale.x = fillAmount;
        _fill->SetLocalScale(scale);
    }
    _showDoneTimestamp = Time::unscaledTime() + ShowSeconds;
}

void HouseHealthHead::Hide() {
    node().SetActive(false);
}

void HouseHealthHead::OnLateUpdate() {
    if (Time::unscaledTime() >= _showDoneTimestamp) {
        Hide();
        return;
    }
    FaceCamera(node());
}

} // namespace ostrabay

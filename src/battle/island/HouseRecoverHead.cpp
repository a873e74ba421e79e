/*
 * Runs a ring down from 360 degrees in step with a stage-time deadline, then hides it; the
 * deadline, not the angle, ends the countdown.
 */
#include "battle/island/HouseRecoverHead.h"

#include "battle/island/FaceCamera.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(HouseRecoverHead);

void HouseRecoverHead::Setup() {
    _speed = 0;
}

void HouseRecoverHead::Show(float duration, Color color) {
    node().SetActive(true);
    _angle = 360;
    // A duration of 4 gives -90 degrees a second. Zero or less avoids the division and sets the
    // deadline to now, so the next late update hides the ring.
    _speed = duration > 0 ? -360 / duration : 0;
    _timeDone = Time::stageTime() + std::max(duration, 0.f);
    if (SpriteRenderer* sprite = _sprite.get()) {
        sprite->SetColor(color);
        Material material = sprite->material();
        material.arc = _angle;
        sprite->SetMaterial(material);
    }
}

void HouseRecoverHead::Hide() {
    _speed = 0;
    node().SetActive(false);
}

void HouseRecoverHead::OnLateUpdate() {
    if (Time::stageTime() >= _timeDone) {
        Hide();
        return;
    }
    _angle = std::clamp(_angle + _speed * Time::deltaTime(), 0.f, 360.f);
    if (SpriteRenderer* sprite = _sprite.get()) {
        Material material = sprite->material();
        material.arc = _angle;
        sprite->SetMaterial(material);
    }
    FaceCamera(node());
}

} // namespace ostrabay

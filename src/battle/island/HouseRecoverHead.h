// A countdown above a house: a ring that empties clockwise over the duration it is shown for, turned to the camera.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class HouseRecoverHead : public Component {
public:
    void SetSprite(SpriteRenderer* sprite) { _sprite = sprite; }
    // Stops any countdown.
    void Setup();
    // Seconds of game time.
    void Show(float duration, Color color);
    void Hide();

    // Degrees of the ring still shown.
    float angle() const { return _angle; }

private:
    void OnLateUpdate() override;

    Ref<SpriteRenderer> _sprite;
    float _angle = 0;
    float _speed = 0;    // degrees a second
    float _timeDone = 0; // game time

    FIELDS(HouseRecoverHead, _sprite)
};

} // namespace ostrabay

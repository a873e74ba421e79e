// A coin marker that pops up over a point of the island, grey when it is not active, turned to the camera.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ostrabay {

class CoinHead : public Component {
public:
    static constexpr float PopSeconds = 0.25f;

    void SetSprite(SpriteRenderer* sprite) { _sprite = sprite; }
    void Show(Vec3 position, bool isActive);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<SpriteRenderer> _sprite;
    Material _activeMaterial; // The sprite's own, for a house that earns its coins.
    float _templateScale = 1;
    Tween _pop;

    FIELDS(CoinHead, _sprite)
};

} // namespace ostrabay

// Shows a sprite in the world, upright in its node's x-y plane and centred on it: a stage's backdrop, a boat's wake.
#pragma once

#include "engine/core/Enum.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class SpriteRenderer : public Component {
public:
    // Whether it shows only inside the sprite masks that its camera sees, or only outside them.
    MEMBER_ENUM(Masking, None, InsideMask, OutsideMask);

    // Canvas units of a sprite in one metre of the world.
    static constexpr float UnitsPerMetre = 100;

    // The enabled ones on active nodes.
    static std::vector<SpriteRenderer*> all();

    const Sprite& sprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    const Material& material() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    const Color& color() const { return _material.color; }
    void SetColor(const Color& color) { _material.color = color; }
    // Among sprites, a higher order draws over a lower one; equal ones draw from far to near.
    int order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    Masking masking() const { return _masking; }
    void SetMasking(Masking masking) { _masking = masking; }

    // In metres, before the node's scale.
    Vec2 size() const { return _sprite ? _sprite.size() / UnitsPerMetre : Vec2(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite _sprite;
    Material _material;
    int _order = 0;
    Masking _masking = Masking::None;

    FIELDS(SpriteRenderer, _sprite, _material, _order, _masking)
};

} // namespace ostrabay

// A sprite in the world that is not drawn itself: its shape decides where masked sprites show, as a reveal that grows.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class SpriteMask : public Component {
public:
    static std::vector<SpriteMask*> all();

    const Sprite& sprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    // The sprite's opacity above which a point belongs to the mask.
    float cutoff() const { return _cutoff; }

    // In metres, before the node's scale; an empty sprite is a square metre.
    Vec2 size() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite _sprite;
    float _cutoff = 0.2f;

    FIELDS(SpriteMask, _sprite, _cutoff)
};

} // namespace ostrabay

/*
 * Keeps the enabled masks in a shared list, from which the world drawing takes the shapes that
 * masked sprites are tested against.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Shared.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(SpriteMask);

namespace {

struct SpriteMasks {
    std::vector<Ref<SpriteMask>> enabled;
};

} // namespace

std::vector<SpriteMask*> SpriteMask::all() {
    std::vector<SpriteMask*> masks;
    for (const Ref<SpriteMask>& each : Shared<SpriteMasks>().enabled)
        if (SpriteMask* mask = each.get())
            masks.push_back(mask);
    return masks;
}

Vec2 SpriteMask::size() const {
    // A sprite of 250 by 100 units gives 2.5 by 1 metres, by the same scale as
    // SpriteRenderer::size(), so a mask and a sprite of one picture match.
    return _sprite ? _sprite.size() / SpriteRenderer::UnitsPerMetre : Vec2(1);
}

void SpriteMask::OnEnable() {
    Shared<SpriteMasks>().enabled.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase_if(Shared<SpriteMasks>().enabled, [this](const auto& each) { return !each || each.get() == this; });
}

} // namespace ostrabay

/*
 * Keeps the enabled sprite renderers in a shared list that the world drawing reads at every frame.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(SpriteRenderer);

namespace {

struct SpriteRenderers {
    std::vector<Ref<SpriteRenderer>> enabled;
};

} // namespace

// In the order of enabling; the drawing sorts by order() and distance itself. The vector is a
// copy, so enabling or disabling a sprite leaves it valid to walk.
std::vector<SpriteRenderer*> SpriteRenderer::all() {
    std::vector<SpriteRenderer*> renderers;
    for (const Ref<SpriteRenderer>& each : Shared<SpriteRenderers>().enabled)
        if (SpriteRenderer* renderer = each.get())
            renderers.push_back(renderer);
    return renderers;
}

void SpriteRenderer::OnEnable() {
    Shared<SpriteRenderers>().enabled.push_back(this);
}

void SpriteRenderer::OnDisable() {
    std::erase_if(Shared<SpriteRenderers>().enabled, [this](const auto& each) { return !each || each.get() == this; });
}

} // namespace ostrabay

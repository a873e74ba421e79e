/*
 * Keeps the enabled environments in the order of enabling and gives out the newest. When that one
 * is disabled, the one enabled before it takes over again.
 */
#include "engine/render/Environment.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"

#include <vector>

namespace ostrabay {

REGISTER_COMPONENT(Environment);

namespace {

struct Environments {
    std::vector<Ref<Environment>> enabled;
};

} // namespace

Environment* Environment::current() {
    auto& enabled = Shared<Environments>().enabled;
    // Dead references go first, so that the last entry left is a live environment.
    std::erase_if(enabled, [](const Ref<Environment>& each) { return !each; });
    return enabled.empty() ? nullptr : enabled.back().get();
}

void Environment::SetFog(const Color& color, float start, float end) {
    _fogColor = color;
    _fogStart = start;
    _fogEnd = end;
}

void Environment::OnEnable() {
    Shared<Environments>().enabled.push_back(this);
}

void Environment::OnDisable() {
    std::erase_if(Shared<Environments>().enabled, [this](const Ref<Environment>& e) { return !e || e.get() == this; });
}

} // namespace ostrabay

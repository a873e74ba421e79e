/*
 * Keeps the enabled seas in one shared list, which each sea joins in OnEnable and leaves in
 * OnDisable, and from which the world drawing takes its seas.
 */
#include "engine/render/Sea.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(Sea);

namespace {

struct Seas {
    std::vector<Ref<Sea>> enabled;
};

} // namespace

std::vector<Sea*> Sea::all() {
    std::vector<Sea*> seas;
    // An entry that no longer leads to a sea is skipped, so callers get no null.
    for (const Ref<Sea>& each : Shared<Seas>().enabled)
        if (Sea* sea = each.get())
            seas.push_back(sea);
    return seas;
}

void Sea::SetColors(const Color& deep, const Color& shallow, const Color& foam) {
    _deepColor = deep;
    _shallowColor = shallow;
    _foamColor = foam;
}

void Sea::OnEnable() {
    Shared<Seas>().enabled.push_back(this);
}

void Sea::OnDisable() {
    std::erase_if(Shared<Seas>().enabled, [this](const Ref<Sea>& each) { return !each || each.get() == this; });
}

} // namespace ostrabay

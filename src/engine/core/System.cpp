/*
 * Systems enter their phase's list on construction, and a tick of that phase walks the list in
 * order, passing over entries whose system is gone.
 */
#include "engine/core/System.h"

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <array>
#include <vector>

namespace ostrabay {

namespace {

struct Systems {
    std::vector<Ref<System>>& Of(Phase phase) { return byPhase[static_cast<size_t>(phase)]; }

    // Sized by EndOfFrame, which must therefore stay the last phase.
    std::array<std::vector<Ref<System>>, static_cast<size_t>(Phase::EndOfFrame) + 1> byPhase;
};

} // namespace

System::System(Phase phase) {
    Shared<Systems>().Of(phase).push_back(this);
}

void System::TickAll(Phase phase) {
    std::vector<Ref<System>>& systems = Shared<Systems>().Of(phase);
    // Done before the loop, since erasing during it would shift the indices.
    std::erase_if(systems, [](const Ref<System>& system) { return !system; });
    // By index, because a tick may bring another system into being.
    for (size_t i = 0; i < systems.size(); ++i)
        if (System* system = systems[i])
            Guarded(typeid(*system), "Tick", [&] { system->Tick(); });
}

} // namespace ostrabay

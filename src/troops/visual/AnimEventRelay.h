// The clip events that brains and skills wait for, each relayed to its own listeners.
#pragma once

#include "engine/core/Signal.h"

#include <string_view>

namespace ostrabay {

struct AnimEventRelay {
    Signal<> attackMid, attackEnd, dieEnd, getUpEnd, skillMid, skillEnd, itemMid, itemEnd, upgradeEnd, showVFX, showEnd;

    // Calls the listeners of the event of that name; false for a name it does not relay.
    bool Relay(std::string_view name);
    void Clear();
};

} // namespace ostrabay

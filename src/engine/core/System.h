// A part of the engine that works once in every frame, in its own phase.
#pragma once

#include "engine/core/Object.h"

namespace ostrabay {

// The order of work in a frame. Components' hooks run just before the systems of `Update` and `LateUpdate`, and
// waiting tasks resume just before those of `Waits`.
enum class Phase {
    Events,
    Input,
    Physics,
    Update,
    Waits,
    Tweens,
    Navigation,
    Animation,
    LateUpdate,
    Effects,
    Layout,
    EndOfFrame
};

// Ticks from its construction to its destruction; the systems of one phase tick oldest first.
class System : public Object {
public:
    explicit System(Phase phase);

    virtual void Tick() = 0;

    static void TickAll(Phase phase);
};

} // namespace ostrabay

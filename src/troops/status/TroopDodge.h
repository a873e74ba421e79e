// Chances for a troop to make hits miss, each until a time; only the best one counts.
#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace ostrabay {

class Troop;

class TroopDodge {
public:
    void Setup(Troop& troop);
    void AddDodge(float happenRate, float duration);
    // Rolls once for a hit.
    bool CanDodge();

private:
    struct Dodge {
        float happenRate;
        float availableUntil; // Game time.
    };

    void DropExpired();

    Owner<Troop> _troop = nullptr;
    std::vector<Dodge> _dodges;
};

} // namespace ostrabay

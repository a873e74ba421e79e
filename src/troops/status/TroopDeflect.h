// Chances for a troop to send part of each hit back to its attacker; they last until removed.
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ostrabay {

class Troop;

class TroopDeflect {
public:
    struct Deflect {
        float rate = 0;
        float damagePercent = 0;
        std::uint64_t id = 0;

        bool operator==(const Deflect& other) const { return id == other.id; }
    };

    void Setup(Troop& troop);
    Deflect AddDeflect(float rate, float damagePercent);
    void RemoveDelect(const Deflect& deflect);
    // The strongest of the deflections whose rolls succeed for one hit.
    std::optional<float> GetMaxDeflect();
    // Sends the strongest share of `takenDamage` back, past the attacker's own defences and deflections.
    void OnAttacked(Troop* attacker, float takenDamage);

private:
    Owner<Troop> _troop = nullptr;
    std::vector<Deflect> _deflects;
};

} // namespace ostrabay

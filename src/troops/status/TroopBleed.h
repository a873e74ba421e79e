// Bleeding on a troop: each caster's own, ticking every second; while any runs, healing is cut.
#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace ostrabay {

class Troop;

class TroopBleed {
public:
    static constexpr float BLEED_RATE = 0.2f;       // Of the caster's Attack when the bleed starts, each tick.
    static constexpr float HEALH_BONUS_NERF = 0.3f; // Of every heal while bleeding.
    static constexpr float BLEED_PERIOD = 1;        // Seconds.

    void Setup(Troop& troop);
    // A caster's second bleed keeps the first one's damage and only lasts longer.
    void AddBleed(Troop& caster, float duration);
    void OnUpdated();
    float HealthBonusNerf() const;

private:
    struct Bleed {
        Ref<Troop> caster;
        float damage;
        float availableUntil; // Game time.
    };

    void DropExpired();

    Owner<Troop> _troop = nullptr;
    std::vector<Bleed> _bleeds; // One per caster, in the order they began.
    float _nextTimeBleed = 0;
};

} // namespace ostrabay

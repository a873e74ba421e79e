// One number a troop fights with: its table value, its permanent modifiers and its runtime buffs.
#pragma once

#include "data/ids/StatID.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ostrabay {

class AffectUnit;

class Stat {
public:
    // A duration that never lapses: a buff given it lasts until it is removed.
    static constexpr float Indefinitely = std::numeric_limits<float>::max();

    class RuntimeBuff {
    public:
        float Amount() const { return _amount; }
        bool FlatOrPercent() const { return _flatOrPercent; }
        bool LimitedTimeOrIndefinitely() const { return _limitedTime; }
        float AvailableUntil() const { return _availableUntil; } // Game time, in seconds.

        bool operator==(const RuntimeBuff& other) const { return _id == other._id; }

    private:
        friend class Stat;

        std::uint64_t _id = 0;
        float _amount = 0;
        bool _flatOrPercent = true; // Else a fraction of the value before buffs.
        bool _limitedTime = false;
        float _availableUntil = Indefinitely;
    };

    explicit Stat(float baseValue = 0);
    // A copy takes the numbers and the buffs, not the listeners.
    Stat(const Stat& other);
    Stat& operator=(const Stat& other);

    float Final() const { return _final; }
    // The value before runtime buffs.
    float Unbuffed() const;
    float Original() const { return _original; }
    float Base() const { return _base; }
    float Flat() const { return _flat; }
    float Increase() const { return _increase; }
    const std::vector<RuntimeBuff>& RuntimeBuffs() const { return _runtimeBuffs; }

    void ApplyAffect(const AffectUnit& affect);
    void ApplyBaseStatFromCommanderToTroop(const Stat& commanderStat);
    void ApplyFactorFromCommanderToTroop(float factor);
    // Takes the permanent part of a recalculated original and keeps this stat's buffs; tells no listener.
    void OnOriginalRecalculated(const Stat& originalStat);

    // A duration below `Indefinitely` makes a timed buff, counted in game time.
    RuntimeBuff ApplyRuntimeBuff(float amount, bool flatOrPercent, float duration);
    // Only open-ended buffs are removed; anything else is logged and changes nothing.
    void RemoveRuntimeBuff(const RuntimeBuff& runtimeBuff);
    // Lets at most one lapsed timed buff go.
    void OnFrequencyUpdate();
    // Drops every runtime buff and listener, for a troop's next life.
    void ClearRuntime();

    std::string ToString() const;

    Signal<> onRuntimeChanged; // After a runtime buff is added, removed or lapses.

private:
    void UpdateFinal();
    void OnRuntimeChanged();

    float _original = 0;
    float _base = 0;
    float _flat = 0;
    float _increase = 0; // A fraction.
    std::vector<RuntimeBuff> _runtimeBuffs;
    float _final = 0;
};

} // namespace ostrabay

// Owns the game clock's speed: independent reasons to slow, stop or speed up the game are switched separately and the
// time scale is the product of the active ones. The run's one, `Shared<TimescaleService>()`, alone sets the engine's
// time scale.
#pragma once

#include <array>

namespace ostrabay {

class TimescaleService {
public:
    enum class AffectID { TroopSelect = 0, Pause = 1, DebugX2 = 2 };
    static constexpr int AffectCount = 3;

    TimescaleService();
    // Flags, not counters: switching a reason on twice and off once leaves it off.
    void TurnAffect(AffectID affectID, bool isOn);
    bool IsAffectOn(AffectID affectID) const;
    // Switches a reason on when it is off, and says whether it did: a window that holds the pause over another one
    // switches it off again only when it was the one that switched it on.
    bool TurnAffectOnIfOff(AffectID affectID);
    // Switches every reason off: the clock runs at its normal speed.
    void Reset();
    float Scale() const;

private:
    void Apply() const;

    std::array<bool, AffectCount> _affects{};
    std::array<float, AffectCount> _affectsMultipler{};
};

} // namespace ostrabay

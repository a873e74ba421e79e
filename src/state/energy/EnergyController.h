// The refill of energy: one point every period up to a cap, counted from a saved anchor on the game clock, so that
// time with the game closed is caught up at the next tick. The countdown to the next point is derived from the anchor.
// This base keeps energy and anchor as plain values; the currency bar's widget keeps them in the save.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace ostrabay {

class EnergyController : public Component {
public:
    // Seconds per point, and the cap.
    void SetData(int64_t configTimeCooldowEnergy, int64_t configMaxEnergy);
    // Sets the countdown and restarts the one-second tick, whose first beat comes on the next frame.
    void UpdateUIStamina();
    // One beat of the tick.
    void UpdateCooldowEnergy();
    // Adds the whole periods elapsed since the anchor, up to the cap, and moves the anchor on by them.
    void UpdateStamina();

    // Seconds until the next point, as last shown.
    float time() const { return _time; }
    bool isTicking() const { return _tick.isRunning(); }

    virtual int64_t Energy() const { return _energy; }
    virtual void SetEnergy(int64_t energy) { _energy = energy; }
    virtual int64_t TimeCooldown() const { return _timeCooldown; }
    virtual void SetTimeCooldown(int64_t anchor) { _timeCooldown = anchor; }
    virtual void SetTime(float time) { _time = time; }

protected:
    // The game clock, in seconds since 1970.
    virtual int64_t Now() const;

private:
    Routine Tick();
    float Remaining() const;

    float _time = 0;
    int64_t _configTimeCooldowEnergy = 0;
    int64_t _configMaxEnergy = 0;
    int64_t _energy = 0;
    int64_t _timeCooldown = 0;
    Routine _tick;

    FIELDS(EnergyController)
};

} // namespace ostrabay

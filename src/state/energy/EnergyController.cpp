/*
 * Derives both the refilled energy and the countdown from one anchor. A late beat of the tick
 * loses nothing, because `UpdateStamina` pays by elapsed time and not by beats. The tick ends at
 * the cap, and `UpdateUIStamina` has to start it again once energy is spent.
 */
#include "state/energy/EnergyController.h"

#include "engine/scene/Template.h"
#include "state/progress/Progress.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr double TickSeconds = 1;

} // namespace

void EnergyController::SetData(int64_t configTimeCooldowEnergy, int64_t configMaxEnergy) {
    _configTimeCooldowEnergy = configTimeCooldowEnergy;
    _configMaxEnergy = configMaxEnergy;
    UpdateUIStamina();
}

int64_t EnergyController::Now() const {
    return Progress::NowInSeconds();
}

float EnergyController::Remaining() const {
    // Period 300, anchor 1000 and now 1100 leave 200; negative once a point is overdue.
    return static_cast<float>(_configTimeCooldowEnergy + TimeCooldown() - Now());
}

void EnergyController::UpdateUIStamina() {
    SetTime(Remaining());
    _tick.Stop();
    _tick = Tick();
}

// The first beat waits for the next frame: running it here would refill from inside the refill's own callers.
Routine EnergyController::Tick() {
    for (;;) {
        co_await NextFrame();
        UpdateCooldowEnergy();
        if (Energy() >= _configMaxEnergy)
            co_return;
        co_await Delay(TickSeconds);
    }
}

void EnergyController::UpdateCooldowEnergy() {
    if (Energy() < _configMaxEnergy)
        SetTime(Remaining());
    if (_time <= 0) {
        UpdateStamina();
        SetTime(Remaining());
    }
}

void EnergyController::UpdateStamina() {
    const int64_t now = Now();
    // No anchor yet: start full and count from now.
    if (TimeCooldown() == 0) {
        SetTimeCooldown(now);
        SetEnergy(_configMaxEnergy);
    }
    const int64_t elapsed = now - TimeCooldown();
    // A clock behind the anchor pays nothing, and a zero period must not reach the division below.
    if (elapsed <= 0 || _configTimeCooldowEnergy <= 0)
        return;
    const int64_t periods = elapsed / _configTimeCooldowEnergy;
    if (periods <= 0)
        return;
    if (Energy() < _configMaxEnergy)
        SetEnergy(std::min(_configMaxEnergy, Energy() + periods));
    // Moves by whole periods, so time already waited still counts: 750 seconds at 300 move it by
    // 600, leaving 150 to the next point.
    SetTimeCooldown(TimeCooldown() + periods * _configTimeCooldowEnergy);
}

REGISTER_COMPONENT(EnergyController);

} // namespace ostrabay

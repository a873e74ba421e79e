#pragma once

#include "data/ids/AttackerID.h"
#include "data/waves/IslandRewardConfig.h"
#include "engine/core/Math.h"

#include <vector>

namespace ostrabay {

// One wave of the older per-island model: one boat of one raider kind.
struct WaveConfig {
    bool isFinal = false;
    float delay = 1; // Seconds.
    AttackerID attackerId = AttackerID::S1_MilitiaA;
    int quantity = 6;
    float boatSpeed = 10;
    Vec3 departureLocation{30, 0, 30};
    Vec3 dockingLocation{19, 0, 19};
    float waitOtherTeam = 0;

    WaveConfig() = default;
    WaveConfig(bool isFinal, float delay, AttackerID attackerId, int quantity, float boatSpeed, Vec3 departureLocation,
               Vec3 dockingLocation, float waitOtherTeam)
        : isFinal(isFinal), delay(delay), attackerId(attackerId), quantity(quantity), boatSpeed(boatSpeed),
          departureLocation(departureLocation), dockingLocation(dockingLocation), waitOtherTeam(waitOtherTeam) {}

    bool IsFinal() const { return isFinal; }
    float Delay() const { return delay; }
    AttackerID AttackerId() const { return attackerId; }
    int Quantity() const { return quantity; }
    float BoatSpeed() const { return boatSpeed; }
    Vec3 DepartureLocation() const { return departureLocation; }
    Vec3 DockingLocation() const { return dockingLocation; }
    float WaitOtherTeam() const { return waitOtherTeam; }

    FIELDS(WaveConfig, isFinal, delay, attackerId, quantity, boatSpeed, departureLocation, dockingLocation,
           waitOtherTeam)
};

// The waves of an island in the older model, which battles no longer use, and what the island pays.
struct WavesConfig {
    IslandRewardConfig _reward;
    std::vector<WaveConfig> waveConfigs;

    IslandRewardConfig& Reward() { return _reward; }
    const std::vector<WaveConfig>& Waves() const { return waveConfigs; }

    FIELDS(WavesConfig, _reward, waveConfigs)
};

} // namespace ostrabay

// How thrown things fly: the launch angle of an arc, the launch itself, and how a blast weakens with distance.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace ostrabay::Ballistics {

// Degrees: no arc is flatter than this.
inline constexpr float minAngle = 10;
// The aim point is raised by this many times the height difference, so a throw downhill still arcs.
inline constexpr float additonalHeightTimes = 4;

float CalculateInitAlpha(Vec3 start, Vec3 end);

struct Flight {
    Vec3 initVelocity{0};
    float flightTime = 0;    // Seconds at the natural speed.
    float timescale = 1;     // 1 to 2: a slow arc is played faster.
    float flightTimeInv = 0; // 1 / flightTime.
};

// An arc from `start` to `aim` at `angle` degrees, for a shooter whose projectile speed is `setupVelocity`. None when
// the arc has no horizontal distance or cannot reach the aim at that angle: the shot is refused.
std::optional<Flight> ArcLaunch(Vec3 start, Vec3 aim, float angle, float setupVelocity);
// None when start and aim coincide.
std::optional<Vec3> LineVelocity(Vec3 start, Vec3 aim, float setupVelocity);

// What share of a blast's damage reaches a troop `distance` away: 1 at the centre, 0 at the rim. A blast of no range
// hits at full strength.
float ExplosionFalloff(float distance, float explosiveRange);

} // namespace ostrabay::Ballistics

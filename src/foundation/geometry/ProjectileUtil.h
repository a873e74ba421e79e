// Ballistics of thrown projectiles: the launch velocity that lands on a target, the flight, and its apex.
#pragma once

#include "engine/core/Math.h"

namespace ostrabay::ProjectileUtil {

// The world's gravity, in metres per second squared. The physics sets it; until then it is 9.81 downward.
Vec3 gravity();
void SetGravity(Vec3 gravity);

struct Launch {
    bool ok = false;
    Vec3 velocity{0};
    // In seconds.
    float flightTime = 0;
};

// A launch `initAngle` degrees above the horizontal. Not ok when no finite speed reaches the target at that angle.
Launch CalculateInitVelocity(Vec3 startPosition, Vec3 targetPosition, float initAngle);
Vec3 CalculateProjectilePosition(Vec3 startPosition, Vec3 initVelocity, float flyTime);

struct Apex {
    bool ok = false;
    Vec3 position{0};
};

Apex CalculateParabolVertex(Vec3 startPosition, Vec3 targetPosition, float initAngle);

} // namespace ostrabay::ProjectileUtil

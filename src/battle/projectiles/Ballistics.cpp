/*
 * Stateless formulas for launching projectiles and weakening blasts; a launch that can't be
 * computed comes back as none.
 */
#include "battle/projectiles/Ballistics.h"

#include "foundation/geometry/ProjectileUtil.h"

#include <cmath>

namespace ostrabay::Ballistics {

namespace {

constexpr float MinHorizontalDistance = 1e-5f;
constexpr float MaxTimescale = 2;

} // namespace

// With height difference h, the raised aim lies 5h above the start uphill and 3h downhill.
// Climbing 2 m over 10 m gives atan(10 / 10), 45 degrees; level or vertical throws get `minAngle`.
float CalculateInitAlpha(Vec3 start, Vec3 end) {
    const float h = std::abs(start.y - end.y);
    const Vec3 raised = end + Math::Up * (h * additonalHeightTimes);
    const float horizontal = glm::length(Vec2(raised.x - start.x, raised.z - start.z));
    const float angle = horizontal == 0 ? 0 : std::atan((raised.y - start.y) / horizontal) * Math::RadToDeg;
    return std::max(angle, minAngle);
}

std::optional<Flight> ArcLaunch(Vec3 start, Vec3 aim, float angle, float setupVelocity) {
    const float horizontal = glm::length(Vec2(aim.x - start.x, aim.z - start.z));
    if (horizontal <= MinHorizontalDistance)
        return std::nullopt;
    const ProjectileUtil::Launch launch = ProjectileUtil::CalculateInitVelocity(start, aim, angle);
    // Written as a negated comparison so that a NaN time is refused too.
    if (!launch.ok || !(launch.flightTime > 0) || !std::isfinite(launch.flightTime))
        return std::nullopt;
    Flight flight;
    flight.initVelocity = launch.velocity;
    flight.flightTime = launch.flightTime;
    // Makes the arc last about as long as a straight flight at `setupVelocity`: 3 s over 20 m at
    // speed 10 gives 1.5, so it plays in 2 s.
    flight.timescale = Math::Clamp(launch.flightTime * setupVelocity / horizontal, 1.f, MaxTimescale);
    flight.flightTimeInv = 1 / launch.flightTime;
    return flight;
}

std::optional<Vec3> LineVelocity(Vec3 start, Vec3 aim, float setupVelocity) {
    if (Math::SqrLength(aim - start) < 1e-10f)
        return std::nullopt;
    return glm::normalize(aim - start) * setupVelocity;
}

// Not clamped: beyond the range the share turns negative, so 6 m in a 4 m blast gives -0.5.
float ExplosionFalloff(float distance, float explosiveRange) {
    if (!(explosiveRange > 0))
        return 1;
    return 1 - distance / explosiveRange;
}

} // namespace ostrabay::Ballistics

/*
 * Solves a throw at a fixed angle for its speed, then follows it under the shared gravity. The
 * apex reuses the launch and the flight formula, so a change of gravity affects every later call.
 */
#include "foundation/geometry/ProjectileUtil.h"

#include "engine/core/Shared.h"

#include <cmath>

namespace ostrabay::ProjectileUtil {

namespace {

struct World {
    Vec3 gravity{0, -9.81f, 0};
};

Vec3 Ground(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

Vec3 gravity() {
    return Shared<World>().gravity;
}

void SetGravity(Vec3 gravity) {
    Shared<World>().gravity = gravity;
}

Launch CalculateInitVelocity(Vec3 startPosition, Vec3 targetPosition, float initAngle) {
    constexpr float DegreesToRadians = 0.017453292f;
    const float g = std::abs(gravity().y);
    const Vec3 ground = Ground(targetPosition) - Ground(startPosition);
    const float distance = glm::length(ground);
    const float theta = initAngle * DegreesToRadians;
    // The root's divisor is the height by which the straight launch line passes over the target,
    // which gravity must take up in flight. Over 10 m of level ground at 45 degrees, the speed is
    // about 9.9 and the flight 1.43 s.
    const float speed = distance / std::cos(theta) *
                        std::sqrt((g * 0.5f) / (startPosition.y + distance * std::tan(theta) - targetPosition.y));
    // A target too high for the angle gives no number; one on the line of the launch an infinite speed.
    if (!std::isfinite(speed))
        return {};
    const Vec3 horizontal = Math::Normalized(ground) * (std::cos(theta) * speed);
    const Vec3 velocity = horizontal + Math::Up * (std::sin(theta) * speed);
    const float horizontalSpeed = glm::length(horizontal);
    // Without horizontal speed the division has no meaning, so the time stays 0.
    const float flightTime = horizontalSpeed > 0 ? distance / horizontalSpeed : 0;
    return {true, velocity, flightTime};
}

Vec3 CalculateProjectilePosition(Vec3 startPosition, Vec3 initVelocity, float flyTime) {
    return startPosition + initVelocity * flyTime + gravity() * (flyTime * flyTime) / 2.f;
}

Apex CalculateParabolVertex(Vec3 startPosition, Vec3 targetPosition, float initAngle) {
    const Launch launch = CalculateInitVelocity(startPosition, targetPosition, initAngle);
    if (!launch.ok || gravity().y == 0)
        return {};
    // The climb ends when gravity has used up the vertical speed: about 7.0 / 9.81 = 0.71 s in a
    // level 45 degree throw over 10 m.
    const float time = std::abs(launch.velocity.y / gravity().y);
    return {true, CalculateProjectilePosition(startPosition, launch.velocity, time)};
}

} // namespace ostrabay::ProjectileUtil

/*
 * Converts and wraps numbers, and measures, builds and turns rotations, in functions that keep no
 * state. The conversions to int all end in one saturating cast, and the angle helpers in one
 * wrapping step. The rotation builders normalise their input first and give no rotation where it
 * has no direction.
 */
#include "engine/core/Math.h"

#include <limits>

namespace ostrabay::Math {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because it passes through `Clamp` unchanged; casting it, or a value
    // beyond int, would be undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-90, 360) gives 270. For -1e-9 rounding lands on 360 itself, which becomes 0, as does
    // the NaN of a zero length.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // With a negative `maxStep` the second test fails even at distance 0, so the first one is what
    // prevents a division by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. The minimum
    // keeps rounding from pushing `acos` out of its domain.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * RadToDeg;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = Clamp(-m[2][1], -1, 1);
    Vec3 angles(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, yaw and roll are one turn: it is all given to yaw.
    if (std::abs(sinPitch) > 0.999999f)
        angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    angles *= RadToDeg;
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // Here `up` is zero or runs along `forward`. A steep `forward` takes the part of `Right`
    // perpendicular to it, since `Up` could be parallel too.
    if (right == Vec3(0))
        right = std::abs(forward.y) > 0.5f ? Normalized(glm::cross(forward, glm::cross(Right, forward)))
                                           : Normalized(glm::cross(Up, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Of a 90 degree turn, a limit of 30 gives a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace ostrabay::Math

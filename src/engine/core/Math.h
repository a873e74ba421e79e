// Vectors, rotations and everyday number helpers. Space is left-handed, y up, z forward; angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ostrabay {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};

// Unlike `std::clamp`, defined when low > high: the low bound is tested first.
template <class T>
T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// These saturate at the ends of the range of int and give 0 for NaN. `RoundToInt` takes halves to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to the other, within -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

// The vector on the ground plane.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float Angle(Quat a, Quat b);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
// The inverse of `Euler`, each angle within 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace Math

} // namespace ostrabay

/*
 * Draws everything from one 64-bit state, which each call advances and mixes; floats, ranges and
 * points are built on those bits, so the order of draws shapes later results.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

namespace {

template <class Vector>
Vector InsideUnitBall(RandomSource& source) {
    // Points outside the ball are redrawn, which keeps the spread even but makes the number of
    // draws vary.
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = source.Range(-1.f, 1.f);
    } while (Math::SqrLength(point) > 1);
    return point;
}

} // namespace

// SplitMix64. The standard distributions differ between libraries, which would make runs differ between machines.
uint64_t RandomSource::operator()() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>((*this)() >> 40) / (1 << 24);
}

int RandomSource::Range(int from, int to) {
    // The span of two ints can overflow int. Reversed bounds count down: Range(5, 2) gives 5, 4 or
    // 3.
    const int64_t span = int64_t{to} - from;
    if (span == 0)
        return from;
    const auto offset = static_cast<int64_t>((*this)() % std::abs(span));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float RandomSource::Range(float from, float to) {
    // Equal bounds still use up a draw here, unlike in the int form.
    const float value = from + (to - from) * Value();
    if (from == to)
        return from;
    // Rounding can carry the largest draws onto `to`, or past it.
    const float last = std::nextafter(to, from);
    return from < to ? std::min(value, last) : std::max(value, last);
}

Vec2 RandomSource::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomSource::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

RandomSource& Random::source() {
    static RandomSource instance;
    return instance;
}

} // namespace ostrabay

// Seedable random numbers that are the same on every machine.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace ostrabay {

// A stream of its own, for what must not disturb the game's (scenery, particles). Works with `std::shuffle`.
class RandomSource {
public:
    using result_type = uint64_t;

    explicit RandomSource(uint64_t seed = 0) : _state(seed) {}

    static constexpr uint64_t min() { return 0; }
    static constexpr uint64_t max() { return UINT64_MAX; }
    uint64_t operator()();

    // From 0 up to, but never, 1.
    float Value();
    // From `from` up to, but never, `to`; `from` when they are equal.
    int Range(int from, int to);
    float Range(float from, float to);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t _state;
};

// The game's one stream, seeded by the host.
namespace Random {

RandomSource& source();

inline float Value() {
    return source().Value();
}
inline int Range(int from, int to) {
    return source().Range(from, to);
}
inline float Range(float from, float to) {
    return source().Range(from, to);
}
inline Vec2 InsideUnitCircle() {
    return source().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return source().InsideUnitSphere();
}

} // namespace Random

} // namespace ostrabay

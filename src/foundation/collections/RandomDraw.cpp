/*
 * Turns numbers from the engine's random source into indexes and floats, and keeps two further
 * streams that take only their seed from it.
 */
#include "foundation/collections/RandomDraw.h"

#include "engine/core/Shared.h"

namespace ostrabay::RandomDraw {

namespace {

struct ShuffleStream {
    RandomSource source{Random::source()()};
};

struct SelectionStream {
    RandomSource source{Random::source()()};
};

// 24 bits: every float step from 0 to 1, the end included.
constexpr uint64_t UnitSteps = (1u << 24) - 1;

} // namespace

int Index(int count) {
    return count <= 0 ? 0 : Random::Range(0, count);
}

float Unit() {
    // The shift leaves the top 24 bits of 64, which a float holds exactly; 0 gives 0 and 16777215
    // gives exactly 1.
    return static_cast<float>(Random::source()() >> 40) / static_cast<float>(UnitSteps);
}

float Inclusive(float from, float to) {
    return from + (to - from) * Unit();
}

RandomSource& shuffleSource() {
    return Shared<ShuffleStream>().source;
}

RandomSource& selectionSource() {
    return Shared<SelectionStream>().source;
}

} // namespace ostrabay::RandomDraw

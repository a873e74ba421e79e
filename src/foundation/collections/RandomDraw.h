// The draws that the random helpers share: from the engine's stream, and from the one kept for shuffles.
#pragma once

#include "engine/core/Random.h"

namespace ostrabay::RandomDraw {

// From 0 to `count` - 1; 0 for no count.
int Index(int count);
// From `from` to `to`, both ends possible.
float Inclusive(float from, float to);
// From 0 to 1, both ends possible.
float Unit();

// The stream that list shuffles draw from. It is seeded from the engine's stream when first used in a run, so a run
// repeats with its seed.
RandomSource& shuffleSource();
// The stream of the float weighted selection of lists, seeded the same way.
RandomSource& selectionSource();

} // namespace ostrabay::RandomDraw

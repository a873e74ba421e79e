#pragma once

#include "engine/core/Random.h"

#include <span>
#include <vector>

namespace ostrabay {

// The weighted choices behind the gacha, the random tables, the idle rarities and the wheels. They draw from the game's
// one random stream.
namespace GameUtils {

// A position with a chance in proportion to its weight; -1 for no weights. A weight of 0 is only taken by a draw of
// exactly 0, which takes the first position.
int RandomRate(std::span<const float> weights);

// `count` distinct positions, each a weighted choice among those not yet taken, in the order taken.
std::vector<int> RandomRate(std::span<const float> weights, int count);

// A uniform choice; the value-initialised T for an empty list.
template <class T>
T RandomStruct(const std::vector<T>& values) {
    return values.empty() ? T{} : values[Random::Range(0, static_cast<int>(values.size()))];
}

} // namespace GameUtils

} // namespace ostrabay

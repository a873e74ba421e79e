// The random draws that game rules use, each with its own exact treatment of bounds, from the game's one stream. The
// weighted ones and `RandomStruct` are with the gacha's tables.
#pragma once

#include "data/gacha/RandomRate.h"

#include <span>
#include <vector>

namespace ostrabay::GameUtils {

// From `minInclusive` to `maxExclusive` - 1; `minInclusive` when the two are equal.
int Random(int minInclusive, int maxExclusive);
// Both ends included.
float Random(float minInclusive, float maxInclusive);
bool RandomBool();
// A chance in percent against a float roll in [0, 100].
bool Random(float rate100);
// A chance in percent against a whole roll from 0 to 99, so that 0.5 counts as 1 %.
bool RandomRate(float rate100);
// An element at a uniform index; -1 for none.
int RandomInt(std::span<const int> items);
// `numberOutput` distinct numbers from `offset` to `offset` + `total` - 1, in draw order. Callers keep
// `numberOutput` <= `total`.
std::vector<int> RandomInt(int total, int numberOutput, int offset);
// Up to `numberOutput` distinct elements, in draw order, each removed from `input`.
std::vector<int> RandomInt(std::vector<int>& input, int numberOutput);

// An element at a uniform index; null for none.
template <class T>
const T* RandomOf(const std::vector<T>& items) {
    return items.empty() ? nullptr : &items[static_cast<size_t>(Random(0, static_cast<int>(items.size())))];
}

// The elements at `numberOutput` distinct positions, in draw order. Callers keep `numberOutput` <= the count.
template <class T>
std::vector<T> RandomOf(const std::vector<T>& items, int numberOutput) {
    std::vector<T> picked;
    if (items.empty())
        return picked;
    for (const int position : RandomInt(static_cast<int>(items.size()), numberOutput, 0))
        picked.push_back(items[static_cast<size_t>(position)]);
    return picked;
}

} // namespace ostrabay::GameUtils

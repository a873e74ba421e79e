#pragma once

#include "data/gacha/RandomRate.h"
#include "engine/core/Fields.h"

#include <span>
#include <vector>

namespace ostrabay {

// A row that a weighted choice can pick, such as a wheel's slot.
struct IRateConfig {
    float rate = 0; // A weight.

    FIELDS(IRateConfig, rate)
};

namespace RateConfigExtensions {

// -1 for no rows.
template <class T>
int GetRandomIndex(std::span<const T> rows) {
    std::vector<float> weights;
    weights.reserve(rows.size());
    for (const IRateConfig& row : rows) {
        weights.push_back(row.rate);
    }
    return GameUtils::RandomRate(weights);
}

// Null for no rows.
template <class T>
const T* GetRandom(std::span<const T> rows) {
    const int index = GetRandomIndex(rows);
    return index < 0 ? nullptr : &rows[index];
}

} // namespace RateConfigExtensions

} // namespace ostrabay

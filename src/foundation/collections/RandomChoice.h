// Uniform and weighted random choice, shuffles and random points, all drawn from the game's streams.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "foundation/collections/RandomDraw.h"

#include <algorithm>
#include <vector>

namespace ostrabay::NovikExtensions {

// Shuffles in place, uniformly, from the shuffle stream.
template <class T>
void NVShuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1;) {
        const auto k = static_cast<size_t>(RandomDraw::shuffleSource().Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

// The zero value, logged, for an empty list.
template <class T>
T NVRandomElement(const std::vector<T>& list) {
    if (list.empty()) {
        Log::Error("NVRandomElement fail because the list is empty!");
        return T{};
    }
    return list[static_cast<size_t>(RandomDraw::Index(static_cast<int>(list.size())))];
}

// As many distinct elements as asked for and the list has, in random order, in a new list.
template <class T>
std::vector<T> NVRandomElement(const std::vector<T>& list, int nElement) {
    std::vector<T> picked = list;
    NVShuffle(picked);
    picked.resize(std::min(picked.size(), static_cast<size_t>(std::max(nElement, 0))));
    return picked;
}

} // namespace ostrabay::NovikExtensions

namespace ostrabay::RandomUtil {

// A position with the chance of its share of the total weight; 0, logged, when none is found.
int RandomElementWithWeight(const std::vector<float>& weights);

// The zero value for an empty list.
template <class T>
T RandomElementInList(const std::vector<T>& list) {
    return list.empty() ? T{} : list[static_cast<size_t>(RandomDraw::Index(static_cast<int>(list.size())))];
}

Vec3 RandomPointInsideBox(Vec3 center, Vec3 halfSize);
Vec3 RandomPointInBounds(const Bounds& bounds);
Vec3 RandomPointInLine(Vec3 start, Vec3 end);
// Ascending.
std::vector<float> GenerateSortedArrayInRange(int lenght, float minValue, float maxValue);

} // namespace ostrabay::RandomUtil

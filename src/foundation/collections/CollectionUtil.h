// Evenly spaced number arrays, enumeration-keyed maps, and an exchange sort that keeps a second list aligned.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

#include <compare>
#include <vector>

namespace ostrabay::CollectionUtil {

// From `minValue` to `maxValue` in equal steps, both ends included; one element is `minValue`.
std::vector<float> GenerateEquallyDividedArrayInRange(int lenght, float minValue, float maxValue);

// Every declared value, in declared order, mapped to `value`.
template <DescribedEnum E, class V>
OrderedMap<E, V> InitEnumDict(const V& value) {
    OrderedMap<E, V> map;
    for (const E key : EnumValues<E>())
        map.try_emplace(key, value);
    return map;
}

// Sorts `firsts`, and makes every exchange in `seconds` too, which must be at least as long. Not stable.
template <class A, class B>
void SortDoubleList(std::vector<A>& firsts, std::vector<B>& seconds, bool incrasing) {
    for (size_t a = 0; a < firsts.size(); ++a)
        for (size_t i = a + 1; i < firsts.size(); ++i) {
            const auto order = firsts[a] <=> firsts[i];
            if (incrasing ? order > 0 : order < 0) {
                std::swap(firsts[a], firsts[i]);
                std::swap(seconds.at(a), seconds.at(i));
            }
        }
}

} // namespace ostrabay::CollectionUtil

namespace ostrabay::NormalizeHelper {

// Adds every declared value that is not yet a key, with `defaultValue`; the others keep theirs.
template <class Map>
void NormalizeEnumInt(Map& map, int defaultValue) {
    using E = std::remove_cvref_t<decltype(map.begin()->first)>;
    for (const E key : EnumValues<E>())
        map.try_emplace(key, defaultValue);
}

} // namespace ostrabay::NormalizeHelper

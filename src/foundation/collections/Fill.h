// Filling, containment and shallow copies of arrays and lists.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <concepts>
#include <ranges>
#include <vector>

namespace ostrabay::NovikExtensions {

template <std::ranges::range Range, class T>
bool NVContains(const Range& range, const T& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

// Sets every element of an array, or of every row of a two-dimensional one.
template <std::ranges::range Range, class T>
void NVFill(Range&& range, const T& value) {
    for (auto&& element : range) {
        if constexpr (std::is_assignable_v<decltype((element)), const T&>)
            element = value;
        else
            NVFill(element, value);
    }
}

// Clears the list and appends `lenght` copies of the value.
template <class T>
std::vector<T>& NVFill(std::vector<T>& list, int lenght, const T& value) {
    list.assign(static_cast<size_t>(std::max(lenght, 0)), value);
    return list;
}

// `size.x` lists of `size.y` copies each.
template <class T>
std::vector<std::vector<T>>& NVFill(std::vector<std::vector<T>>& list, Vec2i size, const T& value) {
    list.clear();
    for (int x = 0; x < size.x; ++x)
        NVFill(list.emplace_back(), size.y, value);
    return list;
}

template <class T>
std::vector<T> NVShallowClone(const std::vector<T>& list) {
    return list;
}

} // namespace ostrabay::NovikExtensions

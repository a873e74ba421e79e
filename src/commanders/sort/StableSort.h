// Sorts keeping the list order of equal items, without the standard library's temporary buffer, which this compiler
// flags as deprecated.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ostrabay {

template <class T, class Less>
void StableSort(std::vector<T>& items, Less less) {
    std::vector<std::pair<size_t, T>> indexed;
    indexed.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        indexed.emplace_back(i, std::move(items[i]));
    std::sort(indexed.begin(), indexed.end(), [&](const auto& a, const auto& b) {
        if (less(a.second, b.second))
            return true;
        if (less(b.second, a.second))
            return false;
        return a.first < b.first;
    });
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = std::move(indexed[i].second);
}

} // namespace ostrabay

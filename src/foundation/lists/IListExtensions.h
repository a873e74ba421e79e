// Stepping an index through a list, a copying shuffle, and weighted selection against a sum the caller gives.
#pragma once

#include "foundation/collections/RandomDraw.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace ostrabay::IListExtensions {

// Moves `index` on; past the end it stays on the last or, with `wrap`, goes to 0. Whether it names a new place.
template <class T>
bool Next(const std::vector<T>& list, int& index, bool wrap) {
    if (list.empty())
        return false;
    if (++index < static_cast<int>(list.size()))
        return true;
    index = wrap ? 0 : static_cast<int>(list.size()) - 1;
    return wrap;
}

template <class T>
bool Prev(const std::vector<T>& list, int& index, bool wrap) {
    if (list.empty())
        return false;
    if (--index >= 0)
        return true;
    index = wrap ? static_cast<int>(list.size()) - 1 : 0;
    return wrap;
}

// A shuffled copy, from the engine's stream; the list is left as it is.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> shuffled(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto j = static_cast<size_t>(RandomDraw::Index(static_cast<int>(i) + 1));
        if (j != i)
            shuffled[i] = shuffled[j];
        shuffled[j] = list[i];
    }
    return shuffled;
}

namespace detail {

template <class T, class Draw, class Weight>
int SelectFrom(const std::vector<T>& list, Draw r, const std::function<Weight(const T&)>& weight) {
    if (list.empty())
        throw std::invalid_argument("Cannot perform selection on an empty collection");
    for (size_t i = 0;; ++i) {
        const Draw w = weight(list[i]);
        if (r < w)
            return static_cast<int>(i);
        if (i + 1 == list.size())
            throw std::invalid_argument("Weighted selection exceeded indexable range. Is your weightSum correct? "
                                        "(weightSum)");
        r -= w;
    }
}

} // namespace detail

// The weights are not added up: `weightSum` must be their total.
template <class T>
int WeightedSelectionIndex(const std::vector<T>& list, int weightSum,
                           const std::type_identity_t<std::function<int(const T&)>>& weight) {
    if (weightSum <= 0)
        throw std::invalid_argument("WeightSum should be a positive value (weightSum)");
    return detail::SelectFrom(list, RandomDraw::Index(weightSum), weight);
}

template <class T>
int WeightedSelectionIndex(const std::vector<T>& list, float weightSum,
                           const std::type_identity_t<std::function<float(const T&)>>& weight) {
    if (weightSum <= 0)
        throw std::invalid_argument("WeightSum should be a positive value (weightSum)");
    // In double, as a float product can round up to the sum itself and then fail with a correct sum.
    constexpr double Steps = 9007199254740992.0; // 2^53
    const double r = static_cast<double>(RandomDraw::selectionSource()() >> 11) / Steps * weightSum;
    return detail::SelectFrom(list, r, weight);
}

template <class T, class Sum, class Weight>
const T& WeightedSelection(const std::vector<T>& list, Sum weightSum, Weight&& weight) {
    using W = std::conditional_t<std::is_integral_v<Sum>, int, float>;
    return list[static_cast<size_t>(
        WeightedSelectionIndex(list, static_cast<W>(weightSum), std::function<W(const T&)>(weight)))];
}

} // namespace ostrabay::IListExtensions

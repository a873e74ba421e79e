// Index access that never fails on lists, stepping with wrap-around, swaps, get-or-add on maps.
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace ostrabay::PelsoExtensions {

// The element at `index`, clamped into the list; the zero value for an empty list. Allocates nothing.
template <class T>
T GetItemStruct(const std::vector<T>& list, int index) {
    if (list.empty())
        return T{};
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

// The same for references: null for an empty list, the last element past the end.
template <class T>
T GetItem(const std::vector<T>& list, int index) {
    return GetItemStruct(list, index);
}

// The next index, wrapping to 0; `index` itself for an empty list.
template <class T>
int Next(const std::vector<T>& list, int index) {
    if (list.empty())
        return index;
    return index + 1 >= static_cast<int>(list.size()) ? 0 : index + 1;
}

// The previous index, wrapping to the last; `index` itself for an empty list.
template <class T>
int Back(const std::vector<T>& list, int index) {
    if (list.empty())
        return index;
    return index - 1 < 0 ? static_cast<int>(list.size()) - 1 : index - 1;
}

// The element after the first occurrence of `item`, wrapping; the first element when it is absent.
// (For a list of int the index form is the one there is.)
template <class T>
    requires(!std::is_same_v<T, int>)
T Next(const std::vector<T>& list, const T& item) {
    if (list.empty())
        return T{};
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? list.front() : list[static_cast<size_t>(Next(list, int(found - list.begin())))];
}

// The element before the first occurrence of `item`, wrapping; the last element when it is absent.
template <class T>
    requires(!std::is_same_v<T, int>)
T Back(const std::vector<T>& list, const T& item) {
    if (list.empty())
        return T{};
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? list.back() : list[static_cast<size_t>(Back(list, int(found - list.begin())))];
}

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(static_cast<size_t>(i)), list.at(static_cast<size_t>(j)));
}

template <class T>
void SwapStruct(std::vector<T>& list, int i, int j) {
    Swap(list, i, j);
}

// The value under the key, stored first as a default value when there is none. A key asked for is never missing
// afterwards.
template <class Map, class Key>
auto& GetOrAdd(Map& map, const Key& key) {
    return map.try_emplace(key).first->second;
}

// The same, making a missing value with `factory(key)`.
template <class Map, class Key, class Factory>
auto& GetOrAdd(Map& map, const Key& key, Factory&& factory) {
    if (const auto found = map.find(key); found != map.end())
        return found->second;
    return map.try_emplace(key, factory(key)).first->second;
}

// The value under the largest key; the zero value for an empty map.
template <class Map>
auto GetLastItem(const Map& map) {
    using Value = std::remove_cvref_t<decltype(map.begin()->second)>;
    const auto last = std::ranges::max_element(map, {}, [](const auto& entry) { return entry.first; });
    return last == map.end() ? Value{} : last->second;
}

} // namespace ostrabay::PelsoExtensions

// Cached names of enumeration values, and the cached lists of an enumeration's values that screens walk.
#pragma once

#include "engine/core/Enum.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

namespace ostrabay {

namespace detail {

template <DescribedEnum E>
std::vector<E> ValuesByUnsignedNumber(bool skipNone) {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().entries()) {
        std::string lower(entry.name);
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!skipNone || lower != "none")
            values.push_back(static_cast<E>(entry.value));
    }
    std::ranges::sort(values, {}, [](E value) { return static_cast<unsigned>(value); });
    return values;
}

inline std::string ToLowerAscii(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace detail

namespace PelsoExtensions {

// The value's name, or its number for an undeclared value; the same text object on every call.
template <DescribedEnum E>
const std::string& EnumToString(E value) {
    static std::unordered_map<int, std::string> cache;
    const auto [entry, isNew] = cache.try_emplace(static_cast<int>(value));
    if (isNew)
        entry->second = EnumName(value);
    return entry->second;
}

// The name in lower case, cached apart.
template <DescribedEnum E>
const std::string& EnumToLowString(E value) {
    static std::unordered_map<int, std::string> cache;
    const auto [entry, isNew] = cache.try_emplace(static_cast<int>(value));
    if (isNew)
        entry->second = detail::ToLowerAscii(EnumName(value));
    return entry->second;
}

} // namespace PelsoExtensions

namespace UIUtil {

// The declared values in ascending order of their numbers taken as unsigned, without one named "none" in any case.
// The same list on every call: treat it as read-only.
template <DescribedEnum E>
const std::vector<E>& EnumToList() {
    static const std::vector<E> values = detail::ValuesByUnsignedNumber<E>(true);
    return values;
}

} // namespace UIUtil

namespace NovikExtensions {

// The position among all declared values, "none" included, in the order of `EnumToList`; -1 when undeclared.
template <DescribedEnum E>
int NVIndex(E value) {
    static const std::vector<E> values = detail::ValuesByUnsignedNumber<E>(false);
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

} // namespace NovikExtensions

} // namespace ostrabay

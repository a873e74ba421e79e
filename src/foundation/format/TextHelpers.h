// Small operations on display and typed-in texts: one line break for long labels, validators, and lists as text.
#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace ostrabay::PelsoExtensions {

// Replaces at most one space, the one nearest to the first of `maxLine` equal parts, by a line feed. Lengths count
// characters. Gives whether it did.
std::pair<std::string, bool> InsertLineBreak(std::string_view text, int maxLength, int maxLine);

// One or more ASCII digits and nothing else, but for one final line feed.
bool IsNumeric(std::string_view s);
// Exactly "yyyy-MM-ddTHH:mm", naming a real date and time.
bool IsValidIsoDate(std::string_view s);

} // namespace ostrabay::PelsoExtensions

namespace ostrabay::NovikExtensions {

// "[a, b, c]"; "[]" for none.
template <class List>
std::string NVToString(const List& list) {
    std::string text = "[";
    bool isFirst = true;
    for (const auto& element : list) {
        if (!std::exchange(isFirst, false))
            text += ", ";
        text += fmt::format("{}", element);
    }
    return text + "]";
}

} // namespace ostrabay::NovikExtensions

// Small operations on text that the standard library lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrabay::Strings {

std::string_view Trim(std::string_view text);

// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The non-empty runs between any of the separators.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n");

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

} // namespace ostrabay::Strings

// Boundaries and case in UTF-8 text, by Unicode's rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrabay::Unicode {

// Byte offsets between the characters that a reader sees, from 0 to the text's size, both included.
std::vector<size_t> CharacterBoundaries(std::string_view text);
// Byte offsets at which a new line may start, from 0 to the text's size, both included.
std::vector<size_t> LineBoundaries(std::string_view text);
// The code point that starts at a byte offset.
char32_t CodePointAt(std::string_view text, size_t offset);
// Replaces what is not UTF-8 with U+FFFD.
std::string Repair(std::string_view text);
std::string ToUpper(std::string_view text);

} // namespace ostrabay::Unicode

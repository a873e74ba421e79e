// The characters that separate the cells of a table, and the guess of which one a text uses.
#pragma once

#include "engine/core/Enum.h"

#include <array>
#include <string_view>

namespace ostrabay {

ENUM(Delimiter, Auto = 0, Comma = 1, Tab = 2, Semicolon = 3, Pipe = 4);

namespace DelimiterUtils {

// In the order that breaks a tie.
inline constexpr std::array COMMON_DELIMITERS{',', '\t', ';', '|'};

// The candidate seen most often in the first line that is not blank, if it is there at least twice; else a comma.
Delimiter DetectDelimiterFromContent(std::string_view content);

// Throws std::invalid_argument for Auto and for values that name no character.
char ToChar(Delimiter delimiter);

// A comma for any character that is not a candidate.
Delimiter CharToDelimiter(char character);

} // namespace DelimiterUtils

} // namespace ostrabay

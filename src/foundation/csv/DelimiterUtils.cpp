/*
 * Guesses a table's delimiter from its first filled line and converts between the enumeration and
 * its characters. All of it rests on two arrays matched by position.
 */
#include "foundation/csv/DelimiterUtils.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace ostrabay::DelimiterUtils {

namespace {

// Entry i stands for the character at COMMON_DELIMITERS[i], so both arrays must keep the same
// order and length.
constexpr std::array Candidates{Delimiter::Comma, Delimiter::Tab, Delimiter::Semicolon, Delimiter::Pipe};

std::string_view FirstFilledLine(std::string_view content) {
    while (!content.empty()) {
        const size_t end = std::min(content.find_first_of("\r\n"), content.size());
        const std::string_view line = content.substr(0, end);
        if (!Strings::Trim(line).empty())
            return line;
        content.remove_prefix(end);
        if (content.starts_with("\r\n"))
            content.remove_prefix(2);
        else if (!content.empty())
            content.remove_prefix(1);
    }
    // Text without a filled line yields an empty view, in which nothing is counted, so detection
    // ends at the comma.
    return {};
}

} // namespace

Delimiter DetectDelimiterFromContent(std::string_view content) {
    const std::string_view line = FirstFilledLine(content);
    Delimiter best = Delimiter::Comma;
    long bestCount = 0;
    for (size_t i = 0; i < COMMON_DELIMITERS.size(); ++i) {
        const long count = std::ranges::count(line, COMMON_DELIMITERS[i]);
        // Strictly greater, so a tie keeps the earlier candidate: "a;b;c|d|e" has two of each and
        // gives the semicolon.
        if (count > bestCount) {
            best = Candidates[i];
            bestCount = count;
        }
    }
    constexpr long LeastCount = 2;
    // A single hit is too little evidence: "a;b" gives a comma, "a;b;c" a semicolon.
    return bestCount >= LeastCount ? best : Delimiter::Comma;
}

char ToChar(Delimiter delimiter) {
    for (size_t i = 0; i < Candidates.size(); ++i)
        if (Candidates[i] == delimiter)
            return COMMON_DELIMITERS[i];
    throw std::invalid_argument(Format("Unsupported delimiter: {0}", delimiter));
}

Delimiter CharToDelimiter(char character) {
    const auto found = std::ranges::find(COMMON_DELIMITERS, character);
    return found == COMMON_DELIMITERS.end() ? Delimiter::Comma : Candidates[found - COMMON_DELIMITERS.begin()];
}

} // namespace ostrabay::DelimiterUtils

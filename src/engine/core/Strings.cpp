/*
 * Trim, Split and Words return views into the caller's text, which must outlive them, while
 * Replace builds a new string.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace ostrabay::Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const size_t first = text.find_first_not_of(Space);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each pass cuts the view past one separator, so "a," leaves an empty rest that becomes the
    // last piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // A word that reaches the end finds no separator, so npos is clamped to the size.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it changes nothing. Inserted text is not searched
    // again: "aaa" with "aa" to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

} // namespace ostrabay::Strings

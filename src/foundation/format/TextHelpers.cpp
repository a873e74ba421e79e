/*
 * Breaks long labels at a space and checks typed-in numbers and dates. The line break works on
 * character positions mapped to byte offsets, whereas the validators compare plain ASCII bytes.
 * IsValidIsoDate checks the layout first, then the digits, then the ranges, and each step relies
 * on the one before.
 */
#include "foundation/format/TextHelpers.h"

#include "engine/text/Unicode.h"

#include <charconv>

namespace ostrabay::PelsoExtensions {

std::pair<std::string, bool> InsertLineBreak(std::string_view text, int maxLength, int maxLine) {
    // Byte offsets of the characters, so that positions count characters.
    std::vector<size_t> starts = Unicode::CharacterBoundaries(text);
    // The last boundary is the end of the text, not the start of a character; without it the size
    // is the character count.
    starts.pop_back();
    const int length = static_cast<int>(starts.size());
    if (length <= maxLength)
        return {std::string(text), false};

    const auto isSpace = [&](int position) { return text[starts[static_cast<size_t>(position)]] == ' '; };
    // The ideal break position: 20 characters in 2 lines give 10. A `maxLine` of zero or less
    // searches from the start.
    const int s = maxLine > 0 ? length / maxLine : 0;
    int left = s;
    int right = s + 1;
    int chosen = -1;
    // Walks outwards one step a side, left first: from 10 it tries 10, 11, 9, 12 and so on. When
    // both sides have run out there is no space, and the text returns unchanged.
    while (chosen < 0) {
        if (left >= 0 && left < length && isSpace(left)) {
            chosen = left;
        } else if (left < 0 && right >= length) {
            return {std::string(text), false};
        } else if (right >= 0 && right < length && isSpace(right)) {
            chosen = right;
        }
        --left;
        ++right;
    }
    std::string broken(text);
    // Space and line feed are one byte each, so the swap moves nothing.
    broken[starts[static_cast<size_t>(chosen)]] = '\n';
    return {std::move(broken), true};
}

bool IsNumeric(std::string_view s) {
    if (s.ends_with('\n'))
        s.remove_suffix(1);
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

namespace {

bool ReadDigits(std::string_view text, size_t at, size_t count, int& value) {
    const std::string_view digits = text.substr(at, count);
    // Checked by hand because from_chars accepts a leading minus, which would let "-1" pass as a
    // month.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
}

int DaysInMonth(int year, int month) {
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeap ? 29 : Days[month - 1];
}

} // namespace

bool IsValidIsoDate(std::string_view s) {
    // yyyy-MM-ddTHH:mm
    if (s.size() != 16 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':')
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (!ReadDigits(s, 0, 4, year) || !ReadDigits(s, 5, 2, month) || !ReadDigits(s, 8, 2, day) ||
        !ReadDigits(s, 11, 2, hour) || !ReadDigits(s, 14, 2, minute))
        return false;
    // The month is tested before DaysInMonth, which indexes its table with it. The digits-only
    // parse rules out negatives, so hour and minute need just an upper limit.
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour <= 23 &&
           minute <= 59;
}

} // namespace ostrabay::PelsoExtensions

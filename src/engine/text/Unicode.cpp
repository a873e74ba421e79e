/*
 * Finds character and line boundaries in UTF-8 with ICU, reads code points, and repairs or
 * upper-cases text by way of UTF-16. The two boundary functions each keep one break iterator,
 * opened at first use and pointed at the new text by each call, so two threads must not be in the
 * same function at once.
 */
#include "engine/text/Unicode.h"

#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace ostrabay::Unicode {
namespace {

constexpr char32_t Replacement = 0xFFFD;

void Require(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Text cannot be analysed: ") + u_errorName(status));
}

icu::LocalUBreakIteratorPointer OpenIterator(UBreakIteratorType type) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer iterator(ubrk_open(type, "en", nullptr, 0, &status));
    Require(status);
    return iterator;
}

std::vector<size_t> Boundaries(UBreakIterator* iterator, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the UTF-8 in place, so the offsets it reports are bytes and not UTF-16 units.
    const icu::LocalUTextPointer source(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    ubrk_setUText(iterator, source.getAlias(), &status);
    // ICU calls do nothing once the status has failed, so one check covers both.
    Require(status);

    std::vector<size_t> offsets;
    // Offsets come in ascending order, which lets callers search them by halves; an empty text
    // gives a single 0.
    for (int32_t offset = ubrk_first(iterator); offset != UBRK_DONE; offset = ubrk_next(iterator))
        offsets.push_back(static_cast<size_t>(offset));
    return offsets;
}

icu::UnicodeString Decode(std::string_view text) {
    // Malformed bytes become U+FFFD here, which is all that Repair needs.
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string Encode(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

} // namespace

std::vector<size_t> CharacterBoundaries(std::string_view text) {
    static const auto iterator = OpenIterator(UBRK_CHARACTER);
    return Boundaries(iterator.getAlias(), text);
}

std::vector<size_t> LineBoundaries(std::string_view text) {
    static const auto iterator = OpenIterator(UBRK_LINE);
    return Boundaries(iterator.getAlias(), text);
}

char32_t CodePointAt(std::string_view text, size_t offset) {
    if (offset >= text.size())
        return Replacement;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    UChar32 codePoint = 0;
    // Moves the local offset on as well, which has no effect on the caller.
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

std::string Repair(std::string_view text) {
    return Encode(Decode(text));
}

std::string ToUpper(std::string_view text) {
    // The root locale keeps the result the same in every language. The text may grow: "ß" becomes
    // "SS".
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

} // namespace ostrabay::Unicode

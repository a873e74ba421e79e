/*
 * Maps four English letters to translated time units, singly or throughout a pattern.
 */
#include "foundation/format/TimeUnits.h"

#include "engine/core/Shared.h"
#include "engine/text/Localization.h"

namespace ostrabay::TimeUnits {
namespace {

const char* KeyOf(char letter) {
    switch (letter) {
    case 'd': return Day;
    case 'h': return Hour;
    case 'm': return Minute;
    case 's': return Second;
    default: return nullptr;
    }
}

} // namespace

std::string Of(char letter) {
    const char* key = KeyOf(letter);
    const std::string unit = key ? Shared<Localization>().Translate(key) : std::string();
    // An unknown letter and an empty translation both give back the letter itself.
    return unit.empty() ? std::string(1, letter) : unit;
}

std::string InUnits(std::string_view pattern) {
    std::string text;
    // Bytes other than the four letters pass through unchanged, so placeholders like "{0:00}"
    // survive.
    for (const char letter : pattern)
        text += KeyOf(letter) ? Of(letter) : std::string(1, letter);
    return text;
}

} // namespace ostrabay::TimeUnits

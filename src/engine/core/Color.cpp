/*
 * Converts colours to and from text. FromText tries the plain names, then brings hex digits to the
 * full eight and parses them as one number; ToText writes that eight-digit form, which FromText
 * reads back.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <charconv>

#include <fmt/format.h>

namespace ostrabay {

namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White},        {"black", Color::Black},          {"clear", Color::Clear},
    {"red", Color::Rgb(0xff0000)},  {"green", Color::Rgb(0x008000)},  {"blue", Color::Rgb(0x0000ff)},
    {"grey", Color::Rgb(0x808080)}, {"yellow", Color::Rgb(0xffff00)}, {"orange", Color::Rgb(0xffa500)},
};

int ToByte(float channel) {
    // Clamped because colour arithmetic can leave 0 to 1, and a channel must fit two hex digits.
    return Math::RoundToInt(Math::Clamp01(channel) * 255);
}

} // namespace

std::optional<Color> Color::FromText(std::string_view text) {
    for (const auto& [name, color] : NamedColors)
        if (name == text)
            return color;
    if (!text.starts_with('#'))
        return std::nullopt;

    std::string digits;
    // The size counts the '#', so up to 5 means short form with each digit doubled: "#f80" becomes
    // ff8800, then ff8800ff.
    for (const char digit : text.substr(1))
        digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";
    uint32_t rgba = 0;
    const char* const last = digits.data() + digits.size();
    // Parsing must reach the last digit, so a character that is not hex anywhere in the text gives
    // no colour.
    if (digits.size() != 8 || std::from_chars(digits.data(), last, rgba, 16).ptr != last)
        return std::nullopt;
    return Rgb(rgba >> 8, (rgba & 255) / 255.f);
}

std::string Color::ToText() const {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

} // namespace ostrabay

/*
 * Wraps text in colour tags and turns rarity numbers into colours. The named helpers pass a
 * palette constant to the text overload of ChangeColor, while the rarity getters look up a "#"
 * text and may parse it with ToColor. The two kinds of text are not interchangeable: tags supply
 * their own "#", and ToColor requires one.
 */
#include "foundation/format/ColorText.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

#include <fmt/format.h>

namespace ostrabay::PelsoExtensions {

std::string ChangeColor(std::string_view str, std::string_view color) {
    return str.empty() ? std::string() : Format(ChangeColorStr, color, str);
}

std::string ChangeColorGreen(std::string_view str) {
    return ChangeColor(str, ColorGreen);
}

std::string ChangeColorYellow(std::string_view str) {
    return ChangeColor(str, ColorYellow);
}

std::string ChangeColorOrange(std::string_view str) {
    return ChangeColor(str, ColorOrange);
}

std::string ChangeColorRed(std::string_view str) {
    return ChangeColor(str, ColorRed);
}

std::string ChangeColorBlue(std::string_view str) {
    return ChangeColor(str, ColorBlue);
}

std::string ChangeColor(std::string_view str, const Color& color) {
    // Clamping after scaling keeps each channel at two hex digits: 0.2 gives 51 and "33", and 1.2
    // gives 306, cut to 255 and "FF".
    const auto byte = [](float channel) { return Math::Clamp(Math::RoundToInt(channel * 255.0), 0, 255); };
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    return Format(ChangeColorStr, hex, str);
}

std::string_view GetStringColor(int rarityID) {
    // The bounds-checked access throws std::out_of_range for an undeclared rarity; a negative
    // number converts to a huge index and throws too.
    return ColorRarity.at(rarityID);
}

Color GetColor(int rarityID) {
    return ToColor(GetStringColor(rarityID));
}

std::string_view GetStringHeroColor(int heroRarityID) {
    return HeroColorRarity.at(heroRarityID);
}

Color GetHeroColor(int heroRarityID) {
    return ToColor(GetStringHeroColor(heroRarityID));
}

Color ToColor(std::string_view colorString) {
    // The lengths count the "#", so a bare palette constant such as ColorGreen, with six
    // characters, comes out as Clear.
    const bool isHexForm = colorString.size() == 7 || colorString.size() == 9;
    return isHexForm ? Color::FromText(colorString).value_or(Color::Clear) : Color::Clear;
}

std::string GetTextProcess(int process, int maxProcess) {
    return Format("<color=#FADD39>{0}</color>/{1}", process, maxProcess);
}

} // namespace ostrabay::PelsoExtensions

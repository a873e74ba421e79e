// Colour tags for rich-text labels, in the game's fixed palette, and the rarity colours of items and commanders.
#pragma once

#include "engine/core/Color.h"

#include <array>
#include <string>
#include <string_view>

namespace ostrabay::PelsoExtensions {

inline constexpr std::string_view ColorGreen = "72CF3D";
inline constexpr std::string_view ColorYellow = "F8E058";
inline constexpr std::string_view ColorOrange = "FF6600";
inline constexpr std::string_view ColorRed = "F55F5C";
inline constexpr std::string_view ColorBlue = "49C6FD";
// {0}: six hex digits without "#"; {1}: the text.
inline constexpr std::string_view ChangeColorStr = "<color=#{0}>{1}</color>";

// Indexed by the number of an item's rarity (Common 0 to Mythic 5).
inline constexpr std::array<std::string_view, 6> ColorRarity = {"#6C6D6F", "#0B9E0B", "#2950FA",
                                                                "#6D2CB3", "#D87453", "#AB264E"};
// Indexed by the number of a commander's rarity (Common 0 to Ascended 4).
inline constexpr std::array<std::string_view, 5> HeroColorRarity = {"#0B9E0B", "#6D2CB3", "#D87453", "#AB264E",
                                                                    "#FFFFFF"};

// Empty text gives empty text, without tags.
std::string ChangeColor(std::string_view str, std::string_view color);
std::string ChangeColorGreen(std::string_view str);
std::string ChangeColorYellow(std::string_view str);
std::string ChangeColorOrange(std::string_view str);
std::string ChangeColorRed(std::string_view str);
std::string ChangeColorBlue(std::string_view str);
// Tags even an empty text; the alpha is dropped.
std::string ChangeColor(std::string_view str, const Color& color);

// The rarity's colour text, "#" included. The number must be a declared rarity.
std::string_view GetStringColor(int rarityID);
Color GetColor(int rarityID);
std::string_view GetStringHeroColor(int heroRarityID);
Color GetHeroColor(int heroRarityID);

// "#RRGGBB" or "#RRGGBBAA"; transparent black when the text is neither.
Color ToColor(std::string_view colorString);

// The current count in yellow, then "/" and the goal.
std::string GetTextProcess(int process, int maxProcess);

} // namespace ostrabay::PelsoExtensions

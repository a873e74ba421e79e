// A colour with alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB.
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    static const Color White, Black, Clear;

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or one of a few plain names such as "white" and "clear".
    static std::optional<Color> FromText(std::string_view text);
    std::string ToText() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace ostrabay

// A text shaped and broken into lines: its size, and where each glyph goes. Layouts are cached and need no GL context.
#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Geometry2D.h"
#include "engine/draw/Sprite.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class FontFace;

// Everything that decides where glyphs go. Lengths are canvas units.
struct TextStyle {
    float size = 40;
    float minSize = 0;      // above 0: the text shrinks, down to this size, until it fits its box
    Vec2 align{0.5f, 0.5f}; // x: 0 left, 1 right; y: 0 bottom, 1 top
    float lineSpacing = 1;  // a multiple of the usual line height
    bool wrap = true;
    bool rich =
        true; // reads <color=#rrggbb[aa]|name>, <size=N|N%|+N|-N>, <b>, <sprite=N|atlas/name>; off for players' names

    bool operator==(const TextStyle&) const = default;
};

// Everything that can change without moving a glyph.
struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor = Color::Rgb(0x1d2438);
    float outline = 0; // how far the outline reaches beyond the letters
    float drop = 0;    // how far below the text a shadow of the outline's colour falls
    int visibleCharacters = std::numeric_limits<int>::max();
};

// Positions in a layout are measured from its top left with y up, so they lie at or below 0.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    unsigned index = 0;
    Vec2 origin{0, 0};
    float size = 0;
    std::optional<Color> color; // from a <color> tag
    int character = 0;
};

struct PlacedSprite {
    Sprite sprite;
    Rect rect;
    int character = 0;
};

struct TextLayout {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    // Lays `text` (UTF-8) out for a box: it wraps at the box's width and, with a minSize, shrinks to fit both ways.
    static std::shared_ptr<const TextLayout> Of(std::string_view text, const TextStyle& style,
                                                Vec2 box = {Unbounded, Unbounded});

    TextStyle style;
    Vec2 size{0, 0};                // of the lines themselves, not of the box
    float fontSize = 0;             // after shrinking
    std::vector<std::string> lines; // without tags
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    // A character is what a reader takes for one (a grapheme, or an inline sprite). This holds the caret, as a
    // rectangle of no width, before each one and after the last.
    std::vector<Rect> carets;

    int characterCount() const { return static_cast<int>(carets.size()) - 1; }
    // Where the layout's top left goes when it is aligned in `rect`.
    Vec2 TopLeftIn(const Rect& rect) const { return rect.min() + (rect.size() - size) * style.align + Vec2(0, size.y); }
};

} // namespace ostrabay

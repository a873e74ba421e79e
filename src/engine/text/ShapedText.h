// A text turned into glyphs once, ready to be broken into lines at any size and width.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace ostrabay {

class ShapedText {
public:
    ShapedText(RichText text, std::string_view language);

    // Whether it stays inside `box` at that size without a word being cut in two.
    bool Fits(const TextStyle& style, float fontSize, Vec2 box) const;
    TextLayout Place(const TextStyle& style, float fontSize, float boxWidth) const;

private:
    // Lengths in here are multiples of the font size.
    struct Character {
        size_t byte = 0;
        const TextSpan* span = nullptr;
        const FontFace* face = nullptr;
        std::vector<ShapedGlyph> glyphs;
        float advance = 0;
        bool isSpace = false;
        bool isNewline = false;
        bool mayStartLine = false;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0; // without the spaces at its end
        float height = 0;
        float scale = 0; // of its largest letters
        bool cutsWord = false;
    };

    void FindCharacters(std::string_view language);
    void ShapeRun(size_t begin, size_t end, std::string_view language);
    size_t ByteOf(size_t character) const;

    std::vector<Line> BreakLines(const TextStyle& style, float width) const;
    Line NextLine(size_t begin, float width) const;
    Line Measure(size_t begin, size_t end) const;
    static Vec2 SizeOf(const std::vector<Line>& lines, float lineSpacing);
    void PlaceLine(TextLayout& layout, const Line& line, float top, bool isLast) const;

    RichText _text;
    std::vector<Character> _characters;
};

} // namespace ostrabay

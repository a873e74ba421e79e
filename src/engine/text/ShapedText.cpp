/*
 * Shapes a RichText once into characters with glyphs and advances in ems, then breaks and places
 * them at any font size. The constructor splits the text into characters, gives each its span and
 * font face, and shapes runs that share both. After that the object does not change, so Fits can
 * be tried at many sizes before Place makes the layout. Both turn the box into ems and go through
 * BreakLines, so they agree on the lines for the same size and width.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/Unicode.h"

namespace ostrabay {
namespace {

// In ems. Capitals are centred in their line, which is what looks centred on a button.
constexpr float CapitalHeight = 0.66f;
// Used for a line with no characters, whatever size tags stand around it.
constexpr float EmptyLineHeight = 1.12f;
constexpr float SpriteHeight = 1.1f;
constexpr float SpriteMargin = 0.04f;
// A text still fits a box that was made to its own measured size, whatever the rounding.
constexpr float Tolerance = 0.002f;

// Syllables, then the jamo they are composed of, then the compatibility jamo.
bool IsHangul(char32_t codePoint) {
    return (codePoint >= 0xAC00 && codePoint <= 0xD7A3) || (codePoint >= 0x1100 && codePoint <= 0x11FF) ||
           (codePoint >= 0x3130 && codePoint <= 0x318F);
}

Vec2 InlineSize(const TextSpan& span) {
    // The height is fixed by the scale and the width keeps the sprite's proportions: 64 by 32 at
    // scale 1 becomes 2.2 by 1.1 ems.
    return span.sprite.size() * (SpriteHeight * span.scale / span.sprite.size().y);
}

} // namespace

ShapedText::ShapedText(RichText text, std::string_view language) : _text(std::move(text)) {
    FindCharacters(language);
    for (size_t begin = 0; begin < _characters.size();) {
        Character& first = _characters[begin];
        size_t end = begin + 1;
        if (first.span->sprite) {
            first.advance = InlineSize(*first.span).x + 2 * SpriteMargin;
        } else if (!first.isNewline) {
            // A run must stay within one span and one face, because ShapeRun takes both from its
            // first character. A newline is never shaped and keeps an advance of 0.
            while (end < _characters.size() && _characters[end].span == first.span &&
                   _characters[end].face == first.face && !_characters[end].isNewline)
                ++end;
            ShapeRun(begin, end, language);
        }
        begin = end;
    }
}

void ShapedText::FindCharacters(std::string_view language) {
    const std::vector<size_t> starts = Unicode::CharacterBoundaries(_text.plain);
    const std::vector<size_t> lineStarts = Unicode::LineBoundaries(_text.plain);
    // Korean is written in words set apart by spaces: a line breaks between them, never inside one.
    const bool keepsWords = language == "ko";
    char32_t previous = 0;
    auto span = _text.spans.begin();
    // The boundaries include both ends of the text, so there is one character fewer than there are
    // boundaries, and none for an empty text.
    for (size_t index = 0; index + 1 < starts.size(); ++index) {
        Character& character = _characters.emplace_back();
        character.byte = starts[index];
        // The spans cover the text in order, so one forward pass is enough; a span without bytes
        // is passed over. A character belongs to the span in which it starts.
        while (span->end <= character.byte)
            ++span;
        // A space is one byte as well, so the boundaries found above still hold.
        if (_text.plain[character.byte] == '\t')
            _text.plain[character.byte] = ' ';

        // A sprite borrows the face of an ordinary letter, which later gives its line a height,
        // and counts as neither space nor newline.
        const char32_t codePoint = span->sprite ? U'x' : Unicode::CodePointAt(_text.plain, character.byte);
        // Points into _text.spans, which must not grow or shrink from here on.
        character.span = &*span;
        character.face = &FontLibrary::Instance().FaceFor(codePoint, span->bold, language);
        // "\r\n" is a single character here, so it ends one line and not two.
        character.isNewline = codePoint == U'\n' || codePoint == U'\r';
        character.isSpace = character.isNewline || codePoint == U' ' || codePoint == U'\u3000';
        character.mayStartLine = std::ranges::binary_search(lineStarts, character.byte) &&
                                 !(keepsWords && IsHangul(previous) && IsHangul(codePoint));
        previous = codePoint;
    }
}

void ShapedText::ShapeRun(size_t begin, size_t end, std::string_view language) {
    const FontFace& face = *_characters[begin].face;
    const float scale = _characters[begin].span->scale * face.fit().scale;
    size_t index = begin;
    for (ShapedGlyph glyph : face.Shape(_text.plain, ByteOf(begin), ByteOf(end), language)) {
        // A glyph goes to the last character that starts at or before its byte. When one glyph
        // stands for two characters, the first gets it and the second keeps no glyph and an
        // advance of 0.
        while (index + 1 < end && ByteOf(index + 1) <= glyph.byte)
            ++index;
        Character& character = _characters[index];
        // Measured from the character's own start, so the advance must be read before this glyph
        // adds to it.
        glyph.offset = glyph.offset * scale + Vec2(character.advance, 0);
        character.advance += glyph.advance * scale;
        character.glyphs.push_back(glyph);
    }
}

// One past the last character gives the end of the text, so a character range converts to a byte
// range without a special case.
size_t ShapedText::ByteOf(size_t character) const {
    return character < _characters.size() ? _characters[character].byte : _text.plain.size();
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextStyle& style, float width) const {
    std::vector<Line> lines;
    // NextLine takes at least one character, even if it is wider than the box, so this loop ends.
    for (size_t begin = 0; begin < _characters.size(); begin = lines.back().end)
        lines.push_back(NextLine(begin, style.wrap ? width + Tolerance : TextLayout::Unbounded));
    // An empty text, or one that ends in a newline, gets a last empty line for the caret to stand
    // on. The result therefore holds at least one line.
    if (_characters.empty() || _characters.back().isNewline)
        lines.push_back(Measure(_characters.size(), _characters.size()));
    return lines;
}

ShapedText::Line ShapedText::NextLine(size_t begin, float width) const {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t index = begin; index < _characters.size(); ++index) {
        const Character& character = _characters[index];
        if (character.isNewline)
            return Measure(begin, index + 1);
        // Noted before the width is checked, so the character that overflows can itself start the
        // next line.
        if (character.mayStartLine)
            lastBreak = index;
        pen += character.advance;
        // Spaces may hang over the edge, and a character without an advance stays with the one
        // before it. With advances of 0.5 and a width of 1.8, "ab cd" overflows at "c" and breaks
        // before it, while "abcd" has nowhere to break and is cut before "d".
        if (pen > width && index > begin && !character.isSpace && character.advance > 0) {
            Line line = Measure(begin, lastBreak > begin ? lastBreak : index);
            line.cutsWord = lastBreak == begin;
            return line;
        }
    }
    return Measure(begin, _characters.size());
}

ShapedText::Line ShapedText::Measure(size_t begin, size_t end) const {
    if (begin == end)
        return {begin, end, 0, EmptyLineHeight, 1};

    Line line{begin, end};
    float pen = 0;
    for (size_t index = begin; index < end; ++index) {
        const Character& character = _characters[index];
        pen += character.advance;
        // Spaces inside the line count once a later character follows; those at its end do not.
        if (!character.isSpace)
            line.width = pen;
        line.scale = std::max(line.scale, character.span->scale);
        line.height = std::max(line.height, character.span->scale * character.face->fit().lineHeight);
    }
    return line;
}

// Spacing applies to every line but the last: two lines of 1.2 at a spacing of 1.5 are 1.8 + 1.2 =
// 3 high.
Vec2 ShapedText::SizeOf(const std::vector<Line>& lines, float lineSpacing) {
    Vec2 size(0, 0);
    for (const Line& line : lines)
        size = {std::max(size.x, line.width), size.y + line.height * (&line == &lines.back() ? 1 : lineSpacing)};
    return size;
}

bool ShapedText::Fits(const TextStyle& style, float fontSize, Vec2 box) const {
    const Vec2 room = box / fontSize;
    const std::vector<Line> lines = BreakLines(style, room.x);
    const Vec2 size = SizeOf(lines, style.lineSpacing);
    // A cut word counts as not fitting even when the lines stay inside the box, so that LayOut
    // goes on shrinking.
    return size.x <= room.x + Tolerance && size.y <= room.y + Tolerance && std::ranges::none_of(lines, &Line::cutsWord);
}

TextLayout ShapedText::Place(const TextStyle& style, float fontSize, float boxWidth) const {
    const std::vector<Line> lines = BreakLines(style, boxWidth / fontSize);
    TextLayout layout;
    layout.style = style;
    layout.fontSize = fontSize;
    layout.size = SizeOf(lines, style.lineSpacing) * fontSize;

    float top = 0;
    for (const Line& line : lines) {
        PlaceLine(layout, line, top, &line == &lines.back());
        top -= line.height * style.lineSpacing * fontSize;

        std::string text = _text.plain.substr(ByteOf(line.begin), ByteOf(line.end) - ByteOf(line.begin));
        // In a line of nothing but spaces the search finds nothing, and npos + 1 is 0, which
        // erases it all.
        text.erase(text.find_last_not_of(" \r\n") + 1);
        layout.lines.push_back(std::move(text));
    }
    return layout;
}

void ShapedText::PlaceLine(TextLayout& layout, const Line& line, float top, bool isLast) const {
    const float size = layout.fontSize;
    const float height = line.height * size;
    // Lines are aligned within the widest line, not the box. The baseline puts the middle of the
    // capitals at the middle of the line: for a height of 120 and capitals of 66 it lies 93 below
    // the top, which leaves 27 above and below them.
    Vec2 pen((layout.size.x - line.width * size) * layout.style.align.x,
             top - (height + CapitalHeight * line.scale * size) / 2);
    const auto addCaret = [&] { layout.carets.push_back({pen.x, top - height, 0, height}); };

    for (size_t index = line.begin; index < line.end; ++index) {
        const Character& character = _characters[index];
        const TextSpan& span = *character.span;
        addCaret();
        if (span.sprite) {
            const Vec2 extent = InlineSize(span) * size;
            // Centres the sprite on the capitals of its own scale; being taller than they are, it
            // reaches below the baseline.
            const Vec2 corner = pen + Vec2(SpriteMargin * size, (CapitalHeight * span.scale * size - extent.y) / 2);
            layout.sprites.push_back(
                {span.sprite, Rect::FromCorners(corner, corner + extent), static_cast<int>(index)});
        }
        for (const ShapedGlyph& glyph : character.glyphs)
            layout.glyphs.push_back({character.face, glyph.index, pen + glyph.offset * size,
                                     size * span.scale * character.face->fit().scale, span.color,
                                     static_cast<int>(index)});
        pen.x += character.advance * size;
    }
    // The caret after a line's end is the one before the next line's first character, so only the
    // last line adds its own. That makes one caret more than characters, as characterCount
    // expects.
    if (isLast)
        addCaret();
}

} // namespace ostrabay

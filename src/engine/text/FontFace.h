// One font: it shapes text into glyphs and draws them. Lengths are in ems.
#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/Geometry2D.h"

#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace ostrabay {

struct ShapedGlyph {
    unsigned index = 0;
    size_t byte = 0; // where in the text its characters start
    Vec2 offset{0, 0};
    float advance = 0;
};

struct GlyphImage {
    Bitmap bitmap; // white, premultiplied
    Rect bounds;   // from the glyph's origin; empty for a space
};

// How a font is set so that it sits well beside the others.
struct FontFit {
    float scale = 1;
    float lineHeight = 1;
};

class FontFace {
public:
    FontFace(FT_LibraryRec_* library, const std::string& file, int index, FontFit fit);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontFit& fit() const { return _fit; }
    bool Has(char32_t codePoint) const;
    // Shapes the bytes from `begin` to `end`; the rest of the text gives the context.
    std::vector<ShapedGlyph> Shape(std::string_view text, size_t begin, size_t end, std::string_view language) const;
    // The glyph grown on all sides by `outline`.
    GlyphImage Rasterize(unsigned index, float pixelsPerEm, float outline) const;

private:
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    FontFit _fit;
};

} // namespace ostrabay

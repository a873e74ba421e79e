/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into white bitmaps with FreeType,
 * both working on the same face of one font file. Shape gives the glyph indexes that Rasterize
 * takes, and both divide their results by the em, so callers scale them to the size they want.
 * Rasterize copies FreeType's pixels into a bitmap with a margin, and for an outline it spreads
 * the shape into that margin. It also sets the size of the shared face, const or not.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <stdexcept>

namespace ostrabay {
namespace {

Bitmap::Pixel WhiteOf(std::uint8_t coverage) {
    return {coverage, coverage, coverage, coverage};
}

// The margin goes on all four sides: a 10 by 12 glyph with a margin of 3 gives 16 by 18. Source
// rows are stepped by pitch, since FreeType may pad them beyond their width.
Bitmap WithMargin(const FT_Bitmap& source, int margin) {
    const auto width = static_cast<int>(source.width);
    const auto height = static_cast<int>(source.rows);
    Bitmap bitmap(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.At(x + margin, y + margin) = WhiteOf(source.buffer[y * source.pitch + x]);
    }
    return bitmap;
}

// Reads the four neighbours without a bounds check, so the pixel must lie at least one in from the
// border.
bool IsOnEdge(const Bitmap& shape, int x, int y) {
    return shape.At(x, y).a > 0 && (shape.At(x, y).a < 255 || shape.At(x - 1, y).a == 0 || shape.At(x + 1, y).a == 0 ||
                                    shape.At(x, y - 1).a == 0 || shape.At(x, y + 1).a == 0);
}

// Stamps a disc on every pixel of the edge. Unlike stroking the curves, this leaves no holes where a thick outline
// closes a letter's counter.
Bitmap Grow(const Bitmap& shape, float radius, int margin) {
    // Distances from the disc's centre, row by row, in the same order in which a stamp reads them
    // back.
    std::vector<float> distances;
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx)
            distances.push_back(std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
    }

    Bitmap grown = shape;
    const auto stamp = [&](int x, int y) {
        // With a radius of 2, a full pixel reaches 3: coverage is full up to distance 2, half at
        // 2.5 and gone at 3, which is the margin. A fainter pixel reaches less, and this keeps the
        // outline smooth.
        const float reach = radius + static_cast<float>(shape.At(x, y).a) / 255;
        const float* distance = distances.data();
        for (int dy = -margin; dy <= margin; ++dy) {
            Bitmap::Pixel* pixel = &grown.At(x - margin, y + dy);
            for (int dx = -margin; dx <= margin; ++dx, ++pixel) {
                const auto coverage = static_cast<std::uint8_t>(std::clamp(reach - *distance++, 0.0f, 1.0f) * 255);
                // Overlapping discs keep the stronger coverage instead of adding up, so the order
                // of stamping does not matter.
                if (coverage > pixel->a)
                    *pixel = WhiteOf(coverage);
            }
        }
    };
    // Skipping the margin keeps a whole stamp, which extends by the margin each way, inside the
    // bitmap.
    for (int y = margin; y < shape.height - margin; ++y) {
        for (int x = margin; x < shape.width - margin; ++x) {
            if (IsOnEdge(shape, x, y))
                stamp(x, y);
        }
    }
    return grown;
}

} // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& file, int index, FontFit fit) : _fit(fit) {
    if (FT_New_Face(library, file.c_str(), index, &_face) != 0)
        throw std::runtime_error("Cannot read the font " + file);

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    _shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // are dropped here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

bool FontFace::Has(char32_t codePoint) const {
    return FT_Get_Char_Index(_face, codePoint) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::string_view text, size_t begin, size_t end,
                                         std::string_view language) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text goes in with a range, so cluster values count bytes from the start of the
    // text, not from `begin`.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills in just what is still unset: the script, and the language if none was given. The
    // direction set above stays left to right.
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures every Latin letter has a caret position and a moment of its own in a typewriter effect.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper keeps its default scale of font units, so an advance of 600 in a font of 1000
    // units per em becomes 0.6.
    const float unitsPerEm = _face->units_per_EM;

    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm,
                          static_cast<float>(positions[i].x_advance) / unitsPerEm});
    return glyphs;
}

GlyphImage FontFace::Rasterize(unsigned index, float pixelsPerEm, float outline) const {
    // FreeType takes whole pixel sizes here. Rounding first means that the divisions below use the
    // size really drawn.
    pixelsPerEm = std::round(pixelsPerEm);
    if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0 ||
        _face->glyph->bitmap.width == 0)
        return {};

    const FT_GlyphSlot slot = _face->glyph;
    const float radius = outline * pixelsPerEm;
    // An outline of 0.0625 at 32 pixels has a radius of 2 and a margin of 3. The extra pixel holds
    // the soft rim and gives IsOnEdge its neighbours.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    Bitmap bitmap = WithMargin(slot->bitmap, margin);
    if (radius > 0)
        bitmap = Grow(bitmap, radius, margin);

    // With y upwards, a bitmap_top of 20, 22 rows and a margin of 3 put the bottom at 20 + 3 - 28
    // = -5.
    const Vec2 bottomLeft(slot->bitmap_left - margin, slot->bitmap_top + margin - bitmap.height);
    const Vec2 topRight = bottomLeft + Vec2(bitmap.width, bitmap.height);
    return {std::move(bitmap), Rect::FromCorners(bottomLeft / pixelsPerEm, topRight / pixelsPerEm)};
}

} // namespace ostrabay

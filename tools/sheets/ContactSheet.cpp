/*
 * Composes a sheet from finished pictures and their labels. Lay goes over the tiles twice: first
 * it measures labels and assigns places, which fixes the sheet's size, then it paints pictures and
 * text at those places. Write serves both passes, so a label is measured by the same steps that
 * draw it. Pictures and glyphs both reach the sheet through Blend, which does the clipping and the
 * mixing of colours.
 */
#include "sheets/ContactSheet.h"

#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace ostrabay::ContactSheet {
namespace {

constexpr int Gap = 16;
constexpr float LabelSize = 15; // pixels to the em
constexpr int LabelHeight = 22;

// Text on the sheet from `left` at `baseline`; without a sheet it only measures. Returns the width in pixels.
int Write(Bitmap* sheet, const std::string& text, int left, int baseline, const Bitmap::Pixel& colour) {
    // The pen stays fractional and only each glyph's position is rounded, so rounding errors don't
    // add up along the label.
    float pen = static_cast<float>(left);
    for (size_t i = 0; i < text.size(); ++i) {
        const FontFace& face = FontLibrary::Instance().FaceFor(static_cast<unsigned char>(text[i]), true, "en");
        for (const ShapedGlyph& glyph : face.Shape(text, i, i + 1, "en")) {
            const GlyphImage image = face.Rasterize(glyph.index, LabelSize, 0);
            if (sheet && !image.bounds.isEmpty()) {
                const int x = static_cast<int>(std::lround(pen + image.bounds.x * LabelSize));
                // Glyph bounds are in ems with y upwards, while rows count downwards, so the
                // glyph's top edge is subtracted from the baseline. A top at 0.6 em starts 9
                // pixels above it.
                const int y =
                    static_cast<int>(std::lround(baseline - (image.bounds.y + image.bounds.height) * LabelSize));
                for (int row = 0; row < image.bitmap.height; ++row)
                    for (int column = 0; column < image.bitmap.width; ++column)
                        Blend(*sheet, x + column, y + row, colour, image.bitmap.At(column, row).a / 255.0f);
            }
            pen += glyph.advance * LabelSize;
        }
    }
    return static_cast<int>(std::ceil(pen)) - left;
}

} // namespace

void Blend(Bitmap& below, int x, int y, const Bitmap::Pixel& pixel, float alpha) {
    // Pixels off the sheet are dropped here, so callers needn't clip. Refusing an alpha of 0 also
    // keeps total above 0 for the division in mix.
    if (x < 0 || y < 0 || x >= below.width || y >= below.height || alpha <= 0)
        return;
    Bitmap::Pixel& under = below.At(x, y);
    const float underAlpha = under.a / 255.0f;
    // White at alpha 0.5 over opaque black gives 127.5, rounded to 128, at full opacity. Over a
    // fully transparent pixel it stays 255 and the result's alpha becomes 128. The pixel's own a
    // isn't read, so Draw multiplies it into alpha.
    const float total = alpha + underAlpha * (1 - alpha);
    const auto mix = [&](std::uint8_t lower, std::uint8_t upper) {
        return static_cast<std::uint8_t>(std::lround((upper * alpha + lower * underAlpha * (1 - alpha)) / total));
    };
    under = {mix(under.r, pixel.r), mix(under.g, pixel.g), mix(under.b, pixel.b),
             static_cast<std::uint8_t>(std::lround(total * 255))};
}

void Draw(Bitmap& below, const Bitmap& picture, int left, int top, float alpha) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            Blend(below, left + x, top + y, picture.At(x, y), alpha * picture.At(x, y).a / 255.0f);
}

Bitmap Lay(const std::vector<Tile>& tiles, int width, const Bitmap::Pixel& background) {
    struct Place {
        int x;
        int y;
    };
    std::vector<Place> places;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    int right = 0;
    for (const Tile& tile : tiles) {
        const int tileWidth = std::max(tile.picture.width, Write(nullptr, tile.label, 0, 0, {}));
        // Tiles 368 wide on a sheet of 1800 go four to a row, as a fifth would need 1552 + 368 +
        // 16 = 1936. The first test keeps a tile wider than the sheet in its row instead of
        // leaving an empty row above it.
        if (x > Gap && x + tileWidth + Gap > width) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += tileWidth + Gap;
        // x already includes the gap after the tile, so this is the sheet's final width. It may be
        // less than the width asked for, or more if a single tile is wider.
        right = std::max(right, x);
        rowHeight = std::max(rowHeight, tile.picture.height + LabelHeight);
    }
    Bitmap sheet(right, y + rowHeight + Gap);
    // Labels are white on a dark ground and ink on a light one.
    const bool isLight = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b > 160;
    const Bitmap::Pixel ink = isLight ? Bitmap::Pixel{0x1d, 0x24, 0x38, 0xff} : Bitmap::Pixel{0xff, 0xff, 0xff, 0xff};
    std::ranges::fill(sheet.pixels, background);
    for (size_t i = 0; i < tiles.size(); ++i) {
        Draw(sheet, tiles[i].picture, places[i].x, places[i].y);
        // The baseline lies 16 pixels under the picture, which leaves 6 of the label's 22 for
        // letters that reach below it.
        Write(&sheet, tiles[i].label, places[i].x, places[i].y + tiles[i].picture.height + LabelHeight - 6, ink);
    }
    return sheet;
}

} // namespace ostrabay::ContactSheet

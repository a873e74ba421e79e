/*
 * Answers each request for a sprite or glyph with a region of the shared atlas, rasterising only
 * when the size step asked for has not been seen before. StepFor turns a size on screen into a
 * step and PixelsAt turns the step back into pixels, so requests of nearly the same size share one
 * raster. The maps and the white pixel hold regions that point into the atlas, which is why Trim
 * empties all of them together.
 */
#include "engine/draw/RasterCache.h"

#include "engine/draw/SvgDocument.h"
#include "engine/text/FontFace.h"

namespace ostrabay {
namespace {

constexpr size_t MostPages = 8;
// Small things are rasterised larger than they appear, which keeps them sharp between pixels.
constexpr float Oversampling = 1.4f;
constexpr float LargestOversampled = 320; // pixels
constexpr float SmallestRaster = 16;
constexpr float LargestGlyph = 360;
constexpr float OutlineSteps = 256; // to an em

// Sizes are rounded up to steps of half an octave, so that something that grows is not rasterised in every frame.
int StepFor(float pixels) {
    // For example, 100 pixels become 140, 2 * log2(140) is 14.26, and the step is 15, which
    // PixelsAt turns into about 181 pixels. The clamp keeps steps between 8 and 22.
    const float wanted = pixels < LargestOversampled ? pixels * Oversampling : pixels;
    return static_cast<int>(
        std::ceil(2 * std::log2(std::clamp(wanted, SmallestRaster, float{TextureAtlas::PageSize}))));
}

float PixelsAt(int step) {
    return std::exp2(static_cast<float>(step) / 2);
}

Bitmap Rasterize(const Sprite& sprite, float longerSide) {
    const Vec2 size = sprite.size() * (longerSide / std::max(sprite.size().x, sprite.size().y));
    // The top step gives 2048 pixels, two more than the atlas accepts, so the upper limit matters.
    // The lower one keeps a very thin sprite at least one pixel wide.
    const auto whole = [](float pixels) {
        return std::clamp(static_cast<int>(std::lround(pixels)), 1, TextureAtlas::LargestBitmap);
    };
    Bitmap bitmap = RasterizeSvg(sprite.source().svg, whole(size.x), whole(size.y));
    bitmap.PremultiplyAlpha();
    return bitmap;
}

} // namespace

TextureRegion RasterCache::Get(const Sprite& sprite, float pixelsPerUnit) {
    if (!sprite)
        return White();
    // Nothing is cached here, because the function may answer with another texture at the next
    // drawing.
    if (const SpriteSource& source = sprite.source(); source.texture)
        return {source.texture(), {0, 0, 1, 1}, source.isOpaque && source.isOpaque()};
    if (const auto& bitmap = sprite.source().bitmap) {
        // Drawn at its own pixels, whatever the size on screen.
        const std::pair key(&sprite.source(), 0);
        auto found = _sprites.find(key);
        if (found == _sprites.end())
            found = _sprites.emplace(key, SpriteRaster{sprite, _atlas.Add(*bitmap)}).first;
        return found->second.region;
    }

    const int step = StepFor(std::max(sprite.size().x, sprite.size().y) * pixelsPerUnit);
    const std::pair key(&sprite.source(), step);
    auto found = _sprites.find(key);
    if (found == _sprites.end())
        found = _sprites.emplace(key, SpriteRaster{sprite, _atlas.Add(Rasterize(sprite, PixelsAt(step)))}).first;
    return found->second.region;
}

const RasterCache::Glyph& RasterCache::Get(const FontFace& face, unsigned index, float pixelsPerEm, float outline) {
    const int step = StepFor(std::min(pixelsPerEm, LargestGlyph));
    // The outline is part of the key as a whole number: 0.1 em becomes 26, and the glyph is
    // rasterised with 26 / 256, or about 0.102 em.
    const auto outlineStep = static_cast<int>(std::lround(std::min(outline, 0.5f) * OutlineSteps));
    const auto [entry, isNew] = _glyphs.try_emplace({&face, index, step, outlineStep});
    if (isNew) {
        const GlyphImage image = face.Rasterize(index, PixelsAt(step), static_cast<float>(outlineStep) / OutlineSteps);
        // A glyph without bounds keeps its default entry with texture 0, and being in the map it
        // is not rasterised again.
        if (!image.bounds.isEmpty())
            entry->second = {_atlas.Add(image.bitmap), image.bounds};
    }
    // Adding to a std::map does not move its entries, so this reference holds until Trim.
    return entry->second;
}

void RasterCache::Trim() {
    if (_atlas.pageCount() <= MostPages)
        return;
    _atlas.Clear();
    _white.reset();
    _sprites.clear();
    _glyphs.clear();
}

TextureRegion RasterCache::White() {
    if (!_white) {
        Bitmap pixel(1, 1);
        pixel.At(0, 0) = {255, 255, 255, 255};
        _white = _atlas.Add(pixel);
    }
    return *_white;
}

} // namespace ostrabay

// Sprites and glyphs, rasterised when first drawn, at a resolution that suits their size on the screen.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/TextureAtlas.h"

#include <map>
#include <optional>
#include <tuple>

namespace ostrabay {

class FontFace;

class RasterCache {
public:
    struct Glyph {
        TextureRegion region;
        Rect bounds; // in ems from the glyph's origin; empty for a space
    };

    // The region's texture is 0 for a sprite from code that has nothing to show.
    TextureRegion Get(const Sprite& sprite, float pixelsPerUnit);
    // `outline` is in ems; with one, the glyph is the whole grown shape.
    const Glyph& Get(const FontFace& face, unsigned index, float pixelsPerEm, float outline);

    // Starts afresh when too much has gathered. Call it between frames, since it voids every region.
    void Trim();

private:
    struct SpriteRaster {
        Sprite sprite; // keeps the address in the key from being used again
        TextureRegion region;
    };

    TextureRegion White();

    TextureAtlas _atlas;
    std::optional<TextureRegion> _white;
    std::map<std::pair<const SpriteSource*, int>, SpriteRaster> _sprites;
    std::map<std::tuple<const FontFace*, unsigned, int, int>, Glyph> _glyphs;
};

} // namespace ostrabay

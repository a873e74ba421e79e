// Packs many bitmaps into a few large textures, so that they can be drawn together.
#pragma once

#include "engine/draw/Geometry2D.h"
#include "engine/gl/GlTexture.h"

#include <optional>
#include <vector>

namespace ostrabay {

struct Bitmap;

struct TextureRegion {
    unsigned texture = 0;
    Rect uv{0, 0, 1, 1};   // from the picture's bottom left to its top right; the height may be negative
    bool isOpaque = false; // every pixel of it has full alpha, so whatever it is drawn over does not show through
};

class TextureAtlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestBitmap = PageSize - 2;

    TextureRegion Add(const Bitmap& bitmap);
    size_t pageCount() const { return _pages.size(); }
    // Makes every region void.
    void Clear() { _pages.clear(); }

private:
    // A row of bitmaps of about the same height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };
    struct Spot {
        int x = 0;
        int y = 0;
    };
    struct Page {
        std::optional<Spot> Reserve(int width, int height);

        GlTexture texture{PageSize, PageSize};
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };

    std::vector<Page> _pages;
};

} // namespace ostrabay

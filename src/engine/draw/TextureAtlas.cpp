/*
 * Packs bitmaps onto shelves, rows that fill from left to right and are stacked down a page. Add
 * surrounds the bitmap with a border, offers it to the pages in order and opens a new one when
 * none has room. Space is never handed back singly; only Clear frees it, by dropping every page.
 */
#include "engine/draw/TextureAtlas.h"

#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace ostrabay {
namespace {

constexpr int ShelfStep = 8;

// Repeats the outermost pixels once more, so that filtering at an edge never reads a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        // The clamp makes the first two rows both read row 0, and the last two the bottom row. The
        // bitmap must have at least one pixel each way.
        const Bitmap::Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        bordered.At(0, y) = row[0];
        std::copy_n(row, bitmap.width, &bordered.At(1, y));
        bordered.At(bordered.width - 1, y) = row[bitmap.width - 1];
    }
    return bordered;
}

} // namespace

std::optional<TextureAtlas::Spot> TextureAtlas::Page::Reserve(int width, int height) {
    // A height of 21 rounds up to 24, and shelves 21 to 36 high are accepted. The upper limit
    // keeps low bitmaps from wasting tall shelves.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= shelfHeight * 3 / 2 &&
               candidate.usedWidth + width <= PageSize;
    });
    if (shelf == shelves.end()) {
        if (usedHeight + shelfHeight > PageSize)
            return std::nullopt;
        // Inserting may move the shelves in memory, so the iterator is taken anew.
        shelf = shelves.insert(shelf, {usedHeight, shelfHeight, 0});
        usedHeight += shelfHeight;
    }
    return Spot{std::exchange(shelf->usedWidth, shelf->usedWidth + width), shelf->y};
}

TextureRegion TextureAtlas::Add(const Bitmap& bitmap) {
    if (bitmap.width > LargestBitmap || bitmap.height > LargestBitmap)
        throw std::invalid_argument("A bitmap is larger than an atlas page");

    const Bitmap bordered = WithBorder(bitmap);
    // This ends at the latest with a fresh page, because the largest bitmap with its border fills
    // exactly one.
    for (size_t index = 0;; ++index) {
        Page& page = index < _pages.size() ? _pages[index] : _pages.emplace_back();
        if (const std::optional<Spot> spot = page.Reserve(bordered.width, bordered.height)) {
            page.texture.Update(spot->x, spot->y, bordered.width, bordered.height, bordered.pixels.data());
            // The added 1 skips the border. Rows run downwards, so the bottom has the larger y: a
            // 10x20 bitmap at spot (0, 0) goes from (1, 21) to (11, 1), which makes the height
            // negative.
            const Vec2 bottomLeft(spot->x + 1, spot->y + 1 + bitmap.height);
            const Vec2 topRight(spot->x + 1 + bitmap.width, spot->y + 1);
            const bool isOpaque =
                std::ranges::all_of(bitmap.pixels, [](const Bitmap::Pixel& pixel) { return pixel.a == 255; });
            return {page.texture.id(), Rect::FromCorners(bottomLeft / float{PageSize}, topRight / float{PageSize}),
                    isOpaque};
        }
    }
}

} // namespace ostrabay

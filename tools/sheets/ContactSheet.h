// Lays labelled pictures in rows on one sheet, for the tools that let an artist see a whole family of art at once.
#pragma once

#include "engine/draw/Bitmap.h"

#include <string>
#include <vector>

namespace ostrabay::ContactSheet {

struct Tile {
    std::string label;
    Bitmap picture;
};

// Lays `pixel` over what is there, as a painter would: transparent below stays see-through around it.
void Blend(Bitmap& below, int x, int y, const Bitmap::Pixel& pixel, float alpha);
void Draw(Bitmap& below, const Bitmap& picture, int left, int top, float alpha = 1);

// Rows no wider than `width` pixels, each picture with its label under it, on a plain ground.
Bitmap Lay(const std::vector<Tile>& tiles, int width, const Bitmap::Pixel& background);

} // namespace ostrabay::ContactSheet

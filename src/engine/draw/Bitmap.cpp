/*
 * Scales a picture's colours by their alpha in place, and writes its pixels to a PNG file through
 * a surface that borrows them.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <stdexcept>

namespace ostrabay {

void Bitmap::PremultiplyAlpha() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        // The 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where a plain
        // division gives 1.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // SDL only reads the pixels, though it does not say so.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace ostrabay

/*
 * Looks sprites up by key, reads their SVG or PNG file on the first request and keeps the result
 * in a shared table. Load and FromText both go through Find and differ only in how they treat a
 * sprite that is missing. Sprites share their source by pointer and compare by it, so two lookups
 * of one key give equal sprites because the table hands out the same source. Keys become file
 * names through FileOf, and KeysOf does the reverse.
 */
#include "engine/draw/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/draw/SvgDocument.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace ostrabay {
namespace {

constexpr std::string_view Folder = "art/";
constexpr std::string_view Extension = ".svg";
constexpr std::string_view RasterExtension = ".png";

struct LoadedSprites {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Sprite, std::less<>> byKey;
};

std::string FileOf(std::string_view key, std::string_view extension = Extension) {
    return std::string(Folder).append(key).append(extension);
}

SpriteSlice ReadSlice(const SvgDocument& document) {
    // The order is left, top, right, bottom, and without the attribute all four are 0, which means
    // not sliced. In a viewBox 100 wide, a left of 60 with a right of 50 fails, while 60 with 40
    // just fits.
    const Vec4 borders = document.drawing().Get("data-slice", Vec4(0));
    const SpriteSlice slice{borders[0], borders[1], borders[2], borders[3]};
    if (std::min({slice.left, slice.top, slice.right, slice.bottom}) < 0 ||
        slice.left + slice.right > document.viewBox().width || slice.top + slice.bottom > document.viewBox().height)
        document.drawing().Fail("the borders of data-slice do not fit in the viewBox");
    return slice;
}

Sprite Read(std::string_view key, const std::string& file) {
    const SvgDocument document(file);
    // The whole SVG text is kept instead of pixels, so that RasterCache can rasterise it again at
    // each size it needs.
    return Sprite({std::string(key), document.viewBox().size(), ReadSlice(document),
                   document.Enclose(TextOf(document.drawing()), document.viewBox()), nullptr});
}

Sprite ReadPng(std::string_view key, const std::string& file) {
    const std::string bytes = Content::Read(file);
    // The final 1 makes SDL_image close the stream. The stream only points at the bytes, so they
    // must stay alive until the load is done.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    // RGBA32 means the bytes lie in the order R, G, B, A on every platform, which the plain copy
    // below relies on.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface)
        throw ContentError(file, 0, std::string("the picture cannot be read: ") + SDL_GetError());
    auto bitmap = std::make_shared<Bitmap>(surface->w, surface->h);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied row by row, because the surface may pad its rows: its pitch can be more than four
    // bytes for each pixel of width.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&bitmap->At(0, y), rows + y * surface->pitch, static_cast<size_t>(surface->w) * 4);
    SDL_FreeSurface(surface);
    bitmap->PremultiplyAlpha();
    // Taken before the bitmap is moved into the source.
    const Vec2 size(static_cast<float>(bitmap->width), static_cast<float>(bitmap->height));
    return Sprite({std::string(key), size, {}, {}, nullptr, std::move(bitmap)});
}

} // namespace

Sprite::Sprite(SpriteSource source) : _source(std::make_shared<const SpriteSource>(std::move(source))) {}

Sprite Sprite::Load(std::string_view key) {
    const Sprite sprite = Find(key);
    if (!sprite)
        throw ContentError(FileOf(key), 0, "there is no such sprite");
    return sprite;
}

Sprite Sprite::Find(std::string_view key) {
    auto& sprites = Shared<LoadedSprites>().byKey;
    if (const auto found = sprites.find(key); found != sprites.end())
        return found->second;
    // The SVG is tried first, so it wins over a PNG of the same key. A key with neither file is
    // not remembered and is looked for again next time.
    if (const std::string file = FileOf(key); Content::Exists(file))
        return sprites.emplace(key, Read(key, file)).first->second;
    if (const std::string file = FileOf(key, RasterExtension); Content::Exists(file))
        return sprites.emplace(key, ReadPng(key, file)).first->second;
    return Sprite();
}

std::optional<Sprite> Sprite::FromText(std::string_view key) {
    const Sprite sprite = Find(key);
    // Empty text is a valid value meaning no sprite, whereas a key that names no file is an error,
    // told by nullopt.
    return sprite || key.empty() ? std::optional(sprite) : std::nullopt;
}

std::vector<std::string> Sprite::KeysOf(std::string_view atlas) {
    std::vector<std::string> keys;
    for (const std::string_view extension : {Extension, RasterExtension})
        for (const std::string& file : Content::List(std::string(Folder).append(atlas), extension))
            keys.push_back(file.substr(Folder.size(), file.size() - Folder.size() - extension.size()));
    std::ranges::sort(keys);
    // A key that has both an SVG and a PNG was added twice. The sort has put the two side by side,
    // as unique requires.
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    return keys;
}

Sprite Sprite::FromTexture(std::string key, Vec2 size, std::function<unsigned()> texture,
                           std::function<bool()> isOpaque) {
    // Each call makes a source of its own, so two such sprites differ even when their keys are the
    // same.
    return Sprite({std::move(key), size, {}, {}, std::move(texture), nullptr, std::move(isOpaque)});
}

const SpriteSource& Sprite::source() const {
    // Lets the accessors of an empty sprite return references without checking for null.
    static const SpriteSource empty;
    return _source ? *_source : empty;
}

} // namespace ostrabay

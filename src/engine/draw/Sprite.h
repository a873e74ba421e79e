// A picture that can be drawn on the canvas: an SVG or PNG file under content/art/, or a texture that code supplies.
#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

// The borders of a nine-slice sprite, which keep their size when it is stretched. In the sprite's own units.
struct SpriteSlice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteSlice&) const = default;
};

// What a sprite shows. Exactly one of `svg`, `texture` and `bitmap` is set.
struct SpriteSource {
    std::string key;
    Vec2 size{0, 0};
    SpriteSlice slice;
    std::string svg;
    std::function<unsigned()> texture;
    // A raster picture, its alpha premultiplied, drawn at its own pixels; its size is its pixels.
    std::shared_ptr<const Bitmap> bitmap;
    // Whether every pixel of what `texture` shows now has full alpha; none if that is not known.
    std::function<bool()> isOpaque;
};

// A cheap value; the default one is empty and draws as plain white. Nothing here needs a GL context.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteSource source);

    // The sprite content/art/KEY.svg, or else KEY.png, where KEY is "atlas/name". Throws ContentError if it is missing
    // or broken.
    static Sprite Load(std::string_view key);
    // As Load, but a missing sprite gives an empty one.
    static Sprite Find(std::string_view key);
    // The keys of an atlas's sprites, sorted.
    static std::vector<std::string> KeysOf(std::string_view atlas);
    // `texture` is asked at every drawing for a GL texture with premultiplied alpha and its first row at the bottom, as
    // a framebuffer leaves it. It answers 0 while there is nothing to show.
    // `isOpaque` tells whether every pixel of what it answers has full alpha, which lets the canvas skip what lies
    // under.
    static Sprite FromTexture(std::string key, Vec2 size, std::function<unsigned()> texture,
                              std::function<bool()> isOpaque = {});

    // As a described field a sprite is its key, and empty text is none.
    static std::optional<Sprite> FromText(std::string_view key);
    const std::string& ToText() const { return key(); }

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& key() const { return source().key; }
    // The key without its atlas.
    std::string name() const { return key().substr(key().rfind('/') + 1); }
    // The size of the viewBox, in canvas units.
    Vec2 size() const { return source().size; }
    const SpriteSlice& slice() const { return source().slice; }
    bool isSliced() const { return slice() != SpriteSlice{}; }
    const SpriteSource& source() const;

private:
    std::shared_ptr<const SpriteSource> _source;
};

} // namespace ostrabay

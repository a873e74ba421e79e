// Somewhere to draw: a frame, a picture for a sprite, or a shadow map.
#pragma once

#include "engine/core/Color.h"
#include "engine/gl/GlTexture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ostrabay {

class GlFramebuffer {
public:
    enum class Kind { ColorAndDepth, DepthOnly };

    // With more than one sample there is no texture: CopyTo a plain framebuffer of the same size resolves it.
    GlFramebuffer(int width, int height, Kind kind = Kind::ColorAndDepth, int samples = 1);

    // Also sets the viewport to all of it.
    void Bind() const;
    // Binds it, then clears colour and depth.
    void Clear(const Color& color) const;
    // Copies the colours, stretching them if the sizes differ, and leaves `target` bound.
    void CopyTo(const GlFramebuffer& target) const;
    // RGBA bytes, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

    // The colours, or the depths of a DepthOnly framebuffer.
    const GlTexture& texture() const { return _texture.value(); }
    unsigned id() const { return _framebuffer.id(); }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    GlHandle _framebuffer;
    std::optional<GlTexture> _texture;
    GlHandle _colorSamples;
    GlHandle _depth;
    int _width;
    int _height;
};

} // namespace ostrabay

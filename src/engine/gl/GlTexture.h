// A 2D texture, filtered linearly and clamped at its edges.
#pragma once

#include "engine/gl/GlHandle.h"

namespace ostrabay {

class GlTexture {
public:
    // A Depth texture compares, for a sampler2DShadow.
    enum class Format { Rgba, Red, Depth };

    // `pixels` are bytes in tightly packed rows; without them the contents are undefined.
    GlTexture(int width, int height, Format format = Format::Rgba, const void* pixels = nullptr);

    void Bind(int unit = 0) const;
    void Update(int x, int y, int width, int height, const void* pixels) const;

    unsigned id() const { return _texture.id(); }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    GlHandle _texture;
    int _width;
    int _height;
    Format _format;
};

} // namespace ostrabay

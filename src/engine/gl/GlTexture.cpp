/*
 * Creates a 2D texture with a single level and uploads pixels into it. The format given at
 * construction picks one set of GL enums, which serves both the allocation and each later upload,
 * so the two agree. Construction and Update leave this texture bound and unit 0 active.
 */
#include "engine/gl/GlTexture.h"

#include "engine/gl/Gl.h"

namespace ostrabay {
namespace {

struct PixelLayout {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

PixelLayout LayoutOf(GlTexture::Format format) {
    if (format == GlTexture::Format::Depth)
        return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    if (format == GlTexture::Format::Red)
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

} // namespace

GlTexture::GlTexture(int width, int height, Format format, const void* pixels)
    : _width(width), _height(height), _format(format) {
    GLuint name = 0;
    glGenTextures(1, &name);
    _texture = GlHandle(name, [](unsigned id) { glDeleteTextures(1, &id); });

    Bind();
    // This storage is immutable: size and format are fixed from here on, and Update can only
    // replace contents.
    glTexStorage2D(GL_TEXTURE_2D, 1, LayoutOf(format).storage, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (pixels)
        Update(0, 0, width, height, pixels);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id());
}

void GlTexture::Update(int x, int y, int width, int height, const void* pixels) const {
    Bind();
    const PixelLayout layout = LayoutOf(_format);
    // Rows are tightly packed. A Red texture 5 pixels wide has rows of 5 bytes, which GL's default
    // alignment of 4 would take to be 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout.channels, layout.type, pixels);
}

} // namespace ostrabay

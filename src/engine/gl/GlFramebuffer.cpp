/*
 * Builds framebuffers with either a texture or multisampled storage for colour, and clears, copies
 * and reads them. The constructor binds the new framebuffer before attaching anything, since
 * attachments go to the one that is bound, and leaves it bound. Drawing with several samples ends
 * in CopyTo, which resolves the colours into a plain framebuffer whose texture can then be used.
 */
#include "engine/gl/GlFramebuffer.h"

#include "engine/gl/Gl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ostrabay {
namespace {

GlHandle AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);

    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    // A request above the driver's limit is lowered to it instead of failing. Zero samples gives
    // ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, mostSamples) : 0, format, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return {name, [](unsigned id) { glDeleteRenderbuffers(1, &id); }};
}

} // namespace

GlFramebuffer::GlFramebuffer(int width, int height, Kind kind, int samples) : _width(width), _height(height) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    _framebuffer = GlHandle(name, [](unsigned id) { glDeleteFramebuffers(1, &id); });
    glBindFramebuffer(GL_FRAMEBUFFER, name);

    if (kind == Kind::DepthOnly) {
        _texture.emplace(width, height, GlTexture::Format::Depth);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture->id(), 0);
    } else {
        if (samples > 1) {
            // `_texture` stays empty on this path, so calling texture() throws.
            _colorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
        } else {
            _texture.emplace(width, height);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->id(), 0);
        }
        // Depth gets the same number of samples as the colours, without which the framebuffer
        // would be incomplete.
        _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    }

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot make a picture of " + std::to_string(width) + "x" +
                                 std::to_string(height) + " pixels");
}

void GlFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    glViewport(0, 0, _width, _height);
}

void GlFramebuffer::Clear(const Color& color) const {
    Bind();
    // glClear respects both the scissor rectangle and the depth mask, so either could leave old
    // contents behind. Both settings stay changed afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlFramebuffer::CopyTo(const GlFramebuffer& target) const {
    // OpenGL ES resolves several samples only between equal rectangles, so a multisampled source
    // needs a target of its own size. Without stretching, GL_NEAREST copies the pixels exactly.
    const bool sameSize = _width == target._width && _height == target._height;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.id());
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, target._width, target._height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    // Ends the split between reading and drawing framebuffers and sets the viewport to the
    // target's size.
    target.Bind();
}

std::vector<std::uint8_t> GlFramebuffer::ReadPixels() const {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{_width} * 4;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(rowBytes * _height));
    Bind();
    // OpenGL ES refuses to read from a multisampled framebuffer, so copy that to a plain one
    // first.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL delivers the bottom row first, so the rows are swapped end for end. With a height of
    // 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < _height / 2; ++y) {
        const auto row = pixels.begin() + y * rowBytes;
        std::swap_ranges(row, row + rowBytes, pixels.end() - (y + 1) * rowBytes);
    }
    return pixels;
}

} // namespace ostrabay

/*
 * Wraps OpenGL buffers and vertex arrays, pairing each name with the call that deletes it. OpenGL
 * works on whatever is bound, so Upload and Attach bind their objects first and leave them bound.
 */
#include "engine/gl/GlBuffer.h"

#include "engine/gl/Gl.h"

namespace ostrabay {
namespace {

GLenum TargetOf(GlBuffer::Kind kind) {
    return kind == GlBuffer::Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

} // namespace

GlBuffer::GlBuffer(Kind kind, Usage usage) : _kind(kind), _usage(usage) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    _buffer = GlHandle(name, [](unsigned id) { glDeleteBuffers(1, &id); });
}

void GlBuffer::Bind() const {
    glBindBuffer(TargetOf(_kind), id());
}

void GlBuffer::Upload(const void* data, size_t bytes) const {
    Bind();
    // This allocates new storage each time, so the size may differ from one upload to the next.
    glBufferData(TargetOf(_kind), static_cast<GLsizeiptr>(bytes), data,
                 _usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

GlVertexArray::GlVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    _array = GlHandle(name, [](unsigned id) { glDeleteVertexArrays(1, &id); });
}

void GlVertexArray::Bind() const {
    glBindVertexArray(_array.id());
}

void GlVertexArray::Attach(const GlBuffer& buffer, const GlAttribute& attribute) const {
    Bind();
    buffer.Bind();
    const auto location = static_cast<GLuint>(attribute.location);
    const bool isFloat = attribute.type == GlAttribute::Type::Float;
    glEnableVertexAttribArray(location);
    // OpenGL records the vertex buffer bound at this moment in the bound vertex array, hence the
    // two binds above. Bytes are normalised, so that 255 reads as 1.0 in the shader, while floats
    // pass unchanged.
    glVertexAttribPointer(location, attribute.components, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                          static_cast<GLsizei>(attribute.stride), reinterpret_cast<const void*>(attribute.offset));
    // A divisor of 1 advances the attribute once per instance, and 0 once per vertex.
    glVertexAttribDivisor(location, attribute.perInstance ? 1 : 0);
}

} // namespace ostrabay

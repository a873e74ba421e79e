// Vertex and index data on the GPU, and the vertex array that says how to read them.
#pragma once

#include "engine/gl/GlHandle.h"

#include <cstddef>
#include <iterator>

namespace ostrabay {

class GlBuffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, Stream };

    explicit GlBuffer(Kind kind = Kind::Vertices, Usage usage = Usage::Static);

    void Bind() const;
    // Binds the buffer and replaces its contents. An index buffer joins the vertex array that is bound.
    void Upload(const void* data, size_t bytes) const;
    template <class Range>
    void Upload(const Range& items) const {
        Upload(std::data(items), std::size(items) * sizeof(*std::data(items)));
    }
    unsigned id() const { return _buffer.id(); }

private:
    GlHandle _buffer;
    Kind _kind;
    Usage _usage;
};

struct GlAttribute {
    enum class Type { Float, NormalizedByte };

    int location = 0;
    int components = 0;
    size_t stride = 0;
    size_t offset = 0;
    Type type = Type::Float;
    bool perInstance = false;
};

class GlVertexArray {
public:
    GlVertexArray();

    void Bind() const;
    // Binds the array and feeds one attribute from `buffer`.
    void Attach(const GlBuffer& buffer, const GlAttribute& attribute) const;

private:
    GlHandle _array;
};

} // namespace ostrabay

// A linked shader program. Like every GL wrapper, it may only be made inside a frame pass, when there is a context.
#pragma once

#include "engine/core/Math.h"
#include "engine/gl/GlHandle.h"

#include <glm/mat4x4.hpp>

#include <string_view>

namespace ostrabay {

class GlShader {
public:
    // The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's words.
    GlShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    int Location(const char* uniform) const;
    unsigned id() const { return _program.id(); }

    // These need the shader to be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec2& value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    GlHandle _program;
};

} // namespace ostrabay

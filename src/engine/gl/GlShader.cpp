/*
 * Compiles a vertex and a fragment stage, links them into one program and uploads uniform values.
 * Both stages go through the same compile step, and a failure there or in the link leaves as an
 * exception that carries the driver's log. Uniforms are looked up by name on each upload.
 */
#include "engine/gl/GlShader.h"

#include "engine/gl/Gl.h"

#include <stdexcept>
#include <string>

namespace ostrabay {
namespace {

// GLSL ES wants #version at the very start, so this goes in front of the source. The #line
// directive restarts the count, so that line numbers in a log refer to the caller's source.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n#line 1\n";
constexpr int LongestLog = 2048;

GlHandle Compile(std::string_view name, GLenum stage, std::string_view source) {
    GlHandle shader(glCreateShader(stage), [](unsigned id) { glDeleteShader(id); });
    // A string_view need not end in a null character, and with no lengths given GL reads up to
    // one. The copy supplies it and must live until glShaderSource returns.
    const std::string text = std::string(Preamble).append(source);
    const char* characters = text.c_str();
    glShaderSource(shader.id(), 1, &characters, nullptr);
    glCompileShader(shader.id());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[LongestLog] = "";
        glGetShaderInfoLog(shader.id(), LongestLog, nullptr, log);
        throw std::runtime_error("The shader '" + std::string(name) + "' does not compile: " + log);
    }
    return shader;
}

} // namespace

GlShader::GlShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : _program(glCreateProgram(), [](unsigned id) { glDeleteProgram(id); }) {
    // These handles delete their shaders when the constructor ends, but GL keeps an attached
    // shader for as long as the program needs it. If a stage throws, _program is already built and
    // deletes the program.
    const GlHandle vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GlHandle fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(id(), vertex.id());
    glAttachShader(id(), fragment.id());
    glLinkProgram(id());

    GLint linked = GL_FALSE;
    glGetProgramiv(id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[LongestLog] = "";
        glGetProgramInfoLog(id(), LongestLog, nullptr, log);
        throw std::runtime_error("The shader '" + std::string(name) + "' does not link: " + log);
    }
}

void GlShader::Use() const {
    glUseProgram(id());
}

int GlShader::Location(const char* uniform) const {
    // Gives -1 for a name that is not an active uniform, and GL silently ignores an upload to -1.
    return glGetUniformLocation(id(), uniform);
}

void GlShader::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void GlShader::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void GlShader::Set(const char* uniform, const glm::vec2& value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void GlShader::Set(const char* uniform, const glm::vec3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void GlShader::Set(const char* uniform, const glm::vec4& value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GlShader::Set(const char* uniform, const glm::mat4& value) const {
    // glm stores matrices column by column, as GL reads them, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace ostrabay

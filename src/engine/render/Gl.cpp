/*
 * Wraps the making of textures and shader programs. A program compiles and attaches both stages,
 * links them, and then ties its samplers to texture units. Either kind of build failure throws
 * with the driver's log.
 */
#include "engine/render/Gl.hpp"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace brindle {
namespace {

// The version line has to be the very first of a shader, so the text starts right after the
// bracket.
constexpr std::string_view kShaderPreamble = R"(#version 300 es
precision highp float;
precision highp int;
)";

using ShaderLog = std::array<char, 2048>;

}  // namespace

GlTexture::GlTexture(glm::ivec2 size, GLenum format, GLint filter, int levels) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // This storage cannot be resized later; whoever needs more room makes another texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // Only shrinking can use the smaller levels, so the magnifying filter stays as given.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::initializer_list<const char*> samplers) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        ShaderLog log{};
        glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("shaders do not link: {}", log.data()));
    }
    // Uniforms are set on the program in use, so this must come before the samplers.
    Use();
    int unit = 0;
    // A sampler that the linker dropped has location -1, which OpenGL ignores, but it still takes
    // up its unit.
    for (const char* sampler : samplers) glUniform1i(Uniform(sampler), unit++);
}

void GlProgram::Attach(GLenum stage, std::string_view source) const {
    // The copy also ends the text with a zero, which glShaderSource needs when it is given no
    // lengths.
    const std::string whole = fmt::format("{}{}", kShaderPreamble, source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    ShaderLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(_id, shader);
    // An attached shader is only marked here and goes away with the program.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

}  // namespace brindle

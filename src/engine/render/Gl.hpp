#pragma once

#include <initializer_list>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/core/Math.hpp"

namespace brindle {

/// What one frame asked of the graphics card, every pass included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Models left out while their meshes wait to be built in a later frame.
    int waitingModels = 0;

    void Count(int drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

/// Owns one OpenGL object of the current context.
template <auto generate, auto release>
class GlObject {
public:
    GlObject() { generate(1, &_id); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { release(1, &_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A two-dimensional texture of fixed size, clamped at its edges. Making one leaves it bound.
class GlTexture : public GlObject<glGenTextures, glDeleteTextures> {
public:
    /// With more than one level it is filtered between them.
    GlTexture(glm::ivec2 size, GLenum format, GLint filter = GL_LINEAR, int levels = 1);

    glm::ivec2 Size() const { return _size; }
    void Bind(int unit) const;

private:
    glm::ivec2 _size;
};

/// A linked pair of shaders, whose sources get the version line and high precision put before them.
/// Throws with the compiler's words when they do not build.
class GlProgram {
public:
    /// The samplers are given the texture units from 0 on, in the order listed.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
              std::initializer_list<const char*> samplers = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }
    /// Slow on the web: ask once.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    void Attach(GLenum stage, std::string_view source) const;

    GLuint _id = glCreateProgram();
};

}  // namespace brindle

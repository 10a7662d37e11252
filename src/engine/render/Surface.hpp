#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Gl.hpp"

namespace brindle {

/// The part of a framebuffer that is drawn to; by default of the host's.
struct DrawTarget {
    glm::ivec2 pixels{0};
    GLuint framebuffer = 0;
    glm::ivec2 origin{0};

    void Bind() const;
};

/// Pixels of red, green, blue and alpha, in rows from the top.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    glm::u8vec4 At(int x, int y) const { return pixels.at(y * size.x + x); }
};

/// A multisampled place to draw to, off the screen, and the texture that its picture ends up in.
class Surface {
public:
    explicit Surface(glm::ivec2 pixels);

    DrawTarget Target() const { return {_texture.Size(), _drawn.Id()}; }
    /// Brings the texture up to date, and leaves it bound as the framebuffer to read from.
    void Resolve() const;
    const GlTexture& Texture() const { return _texture; }
    Bitmap Read() const;

private:
    GlTexture _texture;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlFramebuffer _drawn;
    GlFramebuffer _resolved;
};

}  // namespace brindle

/*
 * Pairs a multisampled framebuffer, which is drawn to, with a plain texture, which can be sampled.
 * Drawing goes through Target, and the texture shows it only after Resolve, which Read calls by
 * itself.
 */
#include "engine/render/Surface.hpp"

namespace brindle {
namespace {

constexpr int kSurfaceSamples = 4;

// Attaches to the framebuffer bound at the time. Colour and depth share one sample count, without
// which the framebuffer would be incomplete.
void AttachSamples(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 pixels) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSurfaceSamples, format, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

void DrawTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, pixels.x, pixels.y);
}

Surface::Surface(glm::ivec2 pixels) : _texture(pixels, GL_RGBA8) {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Id());
    AttachSamples(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, pixels);
    AttachSamples(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, pixels);
}

void Surface::Resolve() const {
    const glm::ivec2 size = _texture.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
    // Both rectangles are the same, as OpenGL ES requires when samples are resolved.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
}

Bitmap Surface::Read() const {
    Resolve();
    const glm::ivec2 size = _texture.Size();
    Bitmap bitmap{size, std::vector<glm::u8vec4>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * size.x; };
    // OpenGL returns the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return bitmap;
}

}  // namespace brindle

#pragma once

#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/render/DecodedPictures.hpp"
#include "engine/render/Surface.hpp"

namespace brindle {

/// Draws the running application, which it reads and never changes. A host makes one once an OpenGL ES 3.0
/// context is current, with 4 samples, 24 bits of depth and no alpha, and destroys it while that is still so.
/// It holds nothing that cannot be made again: after a lost context, make a new one.
class Renderer {
public:
    /// Pictures that the host decodes come from `decoder`, and the rest from their files.
    explicit Renderer(PictureDecoder decoder = {});
    ~Renderer();

    /// One frame of `Screen::Pixels()`, its bottom left at `origin`. Throws when the shaders do not build.
    void Draw(GLuint framebuffer = 0, glm::ivec2 origin = glm::ivec2(0));
    /// Of the latest frame.
    const DrawStats& Stats() const { return _stats; }

private:
    class Passes;

    PictureDecoder _decoder;
    DrawStats _stats;
    std::unique_ptr<Passes> _passes;
    /// The passes know models and pictures by address, so they last no longer than the launch.
    Ref<Owner> _launch;
};

}  // namespace brindle

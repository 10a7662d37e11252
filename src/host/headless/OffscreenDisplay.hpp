#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.hpp"

namespace brindle {

/// Draws the game with no display server, on an OpenGL context that all of the process shares.
class OffscreenDisplay {
public:
    /// Throws when the system offers no OpenGL ES 3.
    OffscreenDisplay();

    DrawStats Draw();
    /// Draws a frame and reads it back, opaque.
    Bitmap Capture();

private:
    Renderer _renderer;
    std::optional<Surface> _surface;
};

/// Makes the file's folder if need be; throws when it cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace brindle

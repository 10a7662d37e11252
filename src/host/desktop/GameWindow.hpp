#pragma once

#include <memory>

#include <SDL2/SDL.h>

#include "engine/core/Math.hpp"

namespace brindle {

/// A resizable portrait window with a current OpenGL ES 3 context. It owns SDL itself too.
/// The game is laid out for 3:4 and taller; in a wider window it stands in the middle, between dark bars.
class GameWindow {
public:
    /// Throws, with one line for the player, when there is no display or no such context.
    GameWindow();

    /// Tells `Screen` the size of the game's part of the window.
    void Measure();
    /// The bottom left of that part, in pixels.
    glm::ivec2 Origin() const;
    /// A position in the window, from its top left, in screen units.
    Vec2 ToScreen(Vec2 position) const;
    Vec2 Size() const;
    void Present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void PaintBars() const;

    glm::ivec2 _pixels{0};
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace brindle

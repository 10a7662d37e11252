/*
 * Opens SDL, a window and an OpenGL ES 3 context, and maps between the window and the part of it
 * that the game fills. `Measure` stores the drawable size and gives `Screen` its share; the
 * origin, touch positions and bars are all worked out from those two, so it must run again
 * whenever the size changes.
 */
#include "host/desktop/GameWindow.hpp"

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Screen.hpp"
#include "engine/render/Gl.hpp"

namespace brindle {
namespace {

constexpr glm::ivec2 kUsualSize{540, 1170};
constexpr glm::ivec2 kSmallestSize{216, 384};
constexpr float kMostOfDisplay = 0.9F;
constexpr float kWidestAspect = 0.75F;

// Shrinks the usual size to fit the display's height, and never enlarges it. On 1080 usable rows
// the factor is 1080 * 0.9 / 1170, about 0.83, which gives a window of roughly 448 by 972.
glm::ivec2 OpeningSize() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
    const float fit = static_cast<float>(display.h) * kMostOfDisplay / kUsualSize.y;
    return Vec2(kUsualSize) * std::min(1.0F, fit);
}

}  // namespace

GameWindow::Video::Video() {
    // A finger is a finger, not a mouse as well; and the click that raises the window is a tap too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL falls back to a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    // The hints above come first because SDL reads the driver's name during this call.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            fmt::format("Brindle Gate needs a display, and found none ({}).", SDL_GetError()));
    }
}

GameWindow::GameWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 size = OpeningSize();
    // Rough edges are better than no game.
    for (const int samples : {4, 0}) {
        // Multisampling is fixed when a window is made, so the second try needs a new window and
        // not just a new context.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        _window.reset(SDL_CreateWindow("Brindle Gate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
        if (_context) break;
    }
    if (!_context) {
        throw std::runtime_error(
            fmt::format("Brindle Gate needs OpenGL ES 3, which this machine lacks ({}).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
    // Acts on the current context, which creating one has just made current.
    SDL_GL_SetSwapInterval(1);
    Measure();
}

// Counts pixels, which on a dense display outnumber the units of `Size`. A drawable of 1600 by
// 1000 leaves the game 750 across, with its origin at 425.
void GameWindow::Measure() {
    SDL_GL_GetDrawableSize(_window.get(), &_pixels.x, &_pixels.y);
    const auto widest = static_cast<int>(std::ceil(static_cast<float>(_pixels.y) * kWidestAspect));
    Screen::SetPixels({std::min(_pixels.x, widest), _pixels.y});
}

glm::ivec2 GameWindow::Origin() const {
    return (_pixels - Screen::Pixels()) / 2;
}

// Flips y, scales to pixels, then takes off the left bar. With that drawable in a window of 800 by
// 500, (400, 100) becomes pixel (800, 800), and so (375, 800) within the game's part. A point in
// the left bar comes out with a negative x.
Vec2 GameWindow::ToScreen(Vec2 position) const {
    const Vec2 pixel = Vec2(position.x, Size().y - position.y) / Size() * Vec2(_pixels);
    return (pixel - Vec2(Origin())) / Screen::PixelsPerUnit();
}

Vec2 GameWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void GameWindow::Present() {
    if (_pixels.x > Screen::Pixels().x) PaintBars();
    SDL_GL_SwapWindow(_window.get());
}

void GameWindow::PaintBars() const {
    const int left = Origin().x;
    const int right = left + Screen::Pixels().x;
    // Clearing ignores the viewport but obeys the scissor, which must be off again before the next
    // frame clears.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glScissor(0, 0, left, _pixels.y);
    glClear(GL_COLOR_BUFFER_BIT);
    // Takes whatever width remains, so an odd pixel lands here: at 1601 across the bars are 425
    // and 426.
    glScissor(right, 0, _pixels.x - right, _pixels.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace brindle

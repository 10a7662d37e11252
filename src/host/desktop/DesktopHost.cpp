/*
 * Drives the game from SDL's event queue on one thread. The loop sleeps in the wait for an event
 * until the pacer's next frame is due, hands on what arrives, and runs a frame once the queue has
 * nothing more to give. While the application is paused no frames run and input is dropped, but
 * window events still get through, since one of them has to end the pause.
 */
#include "host/desktop/DesktopHost.hpp"

#include <chrono>
#include <random>

#include "engine/app/Display.hpp"
#include "engine/input/Input.hpp"
#include "game/app/Game.hpp"
#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

constexpr int kMouseFinger = -1;
// A signal does not wake SDL, which only looks for one between waits.
constexpr int kPausedWaitMilliseconds = 200;

// Counts from an arbitrary start and is untouched by changes to the wall clock, so only
// differences between two readings mean anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FeedInput(const SDL_Event& event, const GameWindow& window) {
    const auto feedMouse = [&](TouchPhase phase, int x, int y) {
        Input::FeedTouch(kMouseFinger, phase, window.ToScreen(Vec2(x, y)));
    };
    const auto feedFinger = [&](TouchPhase phase) {
        // SDL gives a finger's place as a fraction of the window: 0.5 across a window 540 wide is
        // 270, the same measure that the mouse comes in.
        const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * window.Size();
        Input::FeedTouch(static_cast<int>(event.tfinger.fingerId), phase, window.ToScreen(position));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return feedMouse(event.button.state ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                             event.button.y);
        case SDL_MOUSEMOTION:
            return feedMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return Input::FeedScroll({event.wheel.preciseX, event.wheel.preciseY},
                                     window.ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)));
        case SDL_FINGERDOWN:
            return feedFinger(TouchPhase::Began);
        case SDL_FINGERMOTION:
            return feedFinger(TouchPhase::Moved);
        case SDL_FINGERUP:
            return feedFinger(TouchPhase::Ended);
        case SDL_KEYDOWN:
            // SDLK_DELETE is 127, so what passes fits in a `char`; arrows and function keys lie
            // far above it.
            if (event.key.repeat || event.key.keysym.sym >= SDLK_DELETE) return;
            return Input::FeedKey(static_cast<char>(event.key.keysym.sym));
        default:
            return;
    }
}

}  // namespace

// `Devices` hands out pointers to members, so the storage, content and audio must be declared
// before the application, which is then also destroyed before them.
DesktopHost::DesktopHost(const std::filesystem::path& saveFolder, bool isDebug)
    : _storage(saveFolder),
      _content(ReadGameFiles()),
      _types(GameTypes()),
      _application(Devices(isDebug), _types) {}

void DesktopHost::Run() {
    _application.Launch(kFirstScene);
    _pacer.Restart(SteadySeconds());
    while (true) {
        // With a frame overdue the wait is 0, yet events already queued are still returned, so
        // input is handled before the frame that should show it.
        for (SDL_Event event; NextEvent(event);) {
            if (event.type == SDL_QUIT) return;
            Handle(event);
        }
        if (!_application.IsPaused()) RunFrameIfDue();
    }
}

Host DesktopHost::Devices(bool isDebug) {
    Host host;
    host.content = &_content;
    host.storage = &_storage;
    host.audio = &_audio;
    host.seed = std::random_device()();
    host.isDebug = isDebug;
    return host;
}

bool DesktopHost::NextEvent(SDL_Event& event) {
    const double untilDue = std::max(0.0, _pacer.DueTime() - SteadySeconds());
    // Rounds down so as not to oversleep: with 7.9 ms left it waits 7, then polls with waits of 0
    // until the pacer yields a frame.
    const int milliseconds =
        _application.IsPaused() ? kPausedWaitMilliseconds : static_cast<int>(untilDue * 1000);
    return SDL_WaitEventTimeout(&event, milliseconds) != 0;
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        HandleWindow(event.window);
    } else if (!_application.IsPaused()) {
        FeedInput(event, _window);
    }
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return _window.Measure();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return _application.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Only when a pause ends, as maximising a running window comes here too and must not
            // disturb its pacing.
            if (_application.IsPaused()) _pacer.Restart(SteadySeconds());
            return _application.SetPaused(false);
        default:
            return;
    }
}

void DesktopHost::RunFrameIfDue() {
    const std::optional<float> seconds = _pacer.TakeFrame(SteadySeconds(), Display::TargetFrameRate());
    if (!seconds) return;
    _application.RunFrame(*seconds);
    // Framebuffer 0 is the window itself; the origin moves the picture in from the left bar.
    _renderer.Draw(0, _window.Origin());
    _window.Present();
    Display::MaySleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace brindle

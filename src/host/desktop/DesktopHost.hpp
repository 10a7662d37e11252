#pragma once

#include <filesystem>

#include "engine/app/Application.hpp"
#include "engine/content/Content.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/TypeRegistry.hpp"
#include "host/common/FramePacer.hpp"
#include "host/common/OpenAlDevice.hpp"
#include "host/desktop/GameWindow.hpp"
#include "host/native/FileStorage.hpp"

namespace brindle {

/// The game in a window. Minimising it is a pause; closing it, SIGINT and SIGTERM are a quit.
class DesktopHost {
public:
    /// Throws, with a message for the player, when the game cannot run here.
    DesktopHost(const std::filesystem::path& saveFolder, bool isDebug);

    /// Returns when the player quits.
    void Run();

private:
    Host Devices(bool isDebug);
    /// Sleeps until something happens or a frame is due.
    bool NextEvent(SDL_Event& event);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void RunFrameIfDue();

    // First, so that a game with no display to open on stops before it makes the save folder.
    GameWindow _window;
    FileStorage _storage;
    Content _content;
    TypeRegistry _types;
    OpenAlDevice _audio;
    Application _application;
    Renderer _renderer;
    FramePacer _pacer;
};

}  // namespace brindle

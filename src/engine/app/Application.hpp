#pragma once

#include <string_view>

#include "engine/app/Host.hpp"

namespace brindle {

class TypeRegistry;

/// One run of the game, from launch to quit; there is one at a time. The host makes it, launches it and
/// feeds it frames. Destroying it is quitting, after which nothing of it is left in the process.
class Application {
public:
    Application(const Host& host, const TypeRegistry& types);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// The running application's host.
    static const Host& GetHost() { return _running->_host; }

    /// Loads the scene that stays for the whole run, and whose container every later scene inherits.
    /// This and `RunFrame` throw `ContentError` for a scene that does not load.
    void Launch(std::string_view firstScene);
    void RunFrame(float seconds);

    /// The application goes to the background or comes back. No frames run meanwhile.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }

private:
    static inline Application* _running = nullptr;
    Host _host;
    bool _isPaused = false;
};

}  // namespace brindle

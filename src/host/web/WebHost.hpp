#pragma once

#include <optional>

#include "engine/app/Application.hpp"
#include "engine/content/Content.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/TypeRegistry.hpp"
#include "host/common/FramePacer.hpp"
#include "host/common/OpenAlDevice.hpp"
#include "host/web/PageDevices.hpp"

namespace brindle {

/// The game in a browser's page, which owns the loop and calls in. A page never quits: hiding or closing it
/// is a pause.
class WebHost {
public:
    /// Makes the canvas's WebGL2 context current; false when the browser has none.
    static bool OpenGraphics();

    /// Launches the game. Times are the page's, in seconds.
    WebHost(ContentFiles files, std::uint64_t seed, bool isDebug, double now);

    /// For every refresh of the display.
    void Refresh(double now);
    void SetPaused(bool paused, double now);
    /// All that the renderer held goes with a lost context, and is made again for a restored one.
    void ForgetGraphics() { _renderer.reset(); }

private:
    /// Every sound is decoded from the start, the browser at work on them all at once, so that a touch's
    /// sound plays with the touch.
    void PrepareSounds();
    Host Devices(std::uint64_t seed, bool isDebug);

    Content _content;
    TypeRegistry _types;
    PageStorage _storage;
    PageVibrator _vibrator;
    OpenAlDevice _audio;
    Application _application;
    std::optional<Renderer> _renderer;
    FramePacer _pacer;
    bool _maySleep = true;
    bool _hasPreparedSounds = false;
};

}  // namespace brindle

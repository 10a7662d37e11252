#include "host/web/WebHost.hpp"

#include <string_view>
#include <utility>

#include <emscripten/html5.h>

#include "engine/app/Display.hpp"
#include "game/app/Game.hpp"
#include "host/web/PageSound.hpp"

namespace brindle {
namespace {

// A second of the baked sound a frame: the score is ready within the first second of play, and no frame
// spends long on it.
constexpr std::size_t kSoundSamplesPerFrame = 22050;
// Where the baked sounds are, which the game names by what lies between.
constexpr std::string_view kSoundFolder = "art/sounds/";
constexpr std::string_view kSoundType = ".ogg";

}  // namespace

bool WebHost::OpenGraphics() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

WebHost::WebHost(ContentFiles files, std::uint64_t seed, bool isDebug, double now)
    : _content(std::move(files)),
      _types(GameTypes()),
      _audio(ClipDecoding{.open = OpenPageSound, .samplesPerFrame = kSoundSamplesPerFrame}),
      _application(Devices(seed, isDebug), _types) {
    _application.Launch(kFirstScene);
    _pacer.Restart(now);
}

void WebHost::PrepareSounds() {
    for (const std::string& path : _content.ListFilesIn(kSoundFolder)) {
        if (!path.ends_with(kSoundType)) continue;
        const std::string_view name = std::string_view(path).substr(
            kSoundFolder.size(), path.size() - kSoundFolder.size() - kSoundType.size());
        _audio.Prepare({std::string(name), *_content.FindFile(path)});
    }
}

Host WebHost::Devices(std::uint64_t seed, bool isDebug) {
    return {.content = &_content,
            .audio = &_audio,
            .vibrator = &_vibrator,
            .storage = &_storage,
            .seed = seed,
            .isDebug = isDebug};
}

void WebHost::Refresh(double now) {
    const std::optional<float> seconds = _pacer.TakeFrame(now, Display::TargetFrameRate());
    if (!seconds) return;
    _application.RunFrame(*seconds);
    // From the second frame on, so as not to hold the first back.
    if (_renderer && !std::exchange(_hasPreparedSounds, true)) PrepareSounds();
    if (!_renderer) _renderer.emplace(PagePictures());
    _renderer->Draw();
    if (std::exchange(_maySleep, Display::MaySleep()) != Display::MaySleep()) KeepScreenAwake(!_maySleep);
}

void WebHost::SetPaused(bool paused, double now) {
    _application.SetPaused(paused);
    _pacer.Restart(now);
}

}  // namespace brindle

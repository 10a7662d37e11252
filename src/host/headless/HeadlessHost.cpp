/*
 * Runs applications one after another against devices that belong to the host, so that preferences
 * and the calendar carry over from one launch to the next. Time moves only as frames run or a
 * restart skips ahead.
 */
#include "host/headless/HeadlessHost.hpp"

#include <cmath>

#include "engine/core/Screen.hpp"
#include "host/native/FileStorage.hpp"

namespace brindle {
namespace {

constexpr glm::ivec2 kPhonePixels{540, 1170};

}  // namespace

HeadlessHost::HeadlessHost(Content& content, TypeRegistry types) : _types(std::move(types)) {
    _host.content = &content;
    _host.storage = &_memory;
    _host.calendar = &_calendar;
    _host.audio = &_audio;
    _host.vibrator = &_vibrator;
    Screen::SetPixels(kPhonePixels);
}

Application& HeadlessHost::Open() {
    return _application.emplace(_host, _types);
}

// Only applications opened after this see the folder, as the settings are handed over in `Open`.
void HeadlessHost::UseFolder(const std::string& folder) {
    _files = std::make_unique<FileStorage>(folder);
    _host.storage = _files.get();
}

void HeadlessHost::Launch(std::string_view firstScene) {
    _firstScene = firstScene;
    Open().Launch(_firstScene);
}

void HeadlessHost::Restart(double secondsAway) {
    // Quits before the calendar moves, so that whatever is done on quitting still happens at the
    // old time.
    Quit();
    _calendar.Advance(secondsAway);
    Open().Launch(_firstScene);
}

void HeadlessHost::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _calendar.Advance(_frameSeconds);
        _elapsed += _frameSeconds;
        GetApplication().RunFrame(_frameSeconds);
        if (afterFrame) afterFrame();
    }
}

void HeadlessHost::RunFor(double seconds) {
    // Rounded, because 1/60 as a float is slightly too large: one second divides into 59.999997
    // frames, which truncation would make 59.
    RunFrames(static_cast<int>(std::lround(seconds / _frameSeconds)));
}

}  // namespace brindle

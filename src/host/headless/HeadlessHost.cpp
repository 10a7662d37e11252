#include "host/headless/HeadlessHost.hpp"

#include <cmath>

#include "engine/core/Screen.hpp"

namespace brindle {
namespace {

constexpr glm::ivec2 kPhonePixels{540, 1170};

}  // namespace

HeadlessHost::HeadlessHost(Content& content, TypeRegistry types) : _types(std::move(types)) {
    _host.content = &content;
    _host.audio = &_audio;
    _host.vibrator = &_vibrator;
    Screen::SetPixels(kPhonePixels);
}

Application& HeadlessHost::Open() {
    return _application.emplace(_host, _types);
}

void HeadlessHost::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) GetApplication().RunFrame(_frameSeconds);
}

void HeadlessHost::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / _frameSeconds)));
}

}  // namespace brindle

#pragma once

#include <span>

#include "host/common/OpenAlDevice.hpp"

namespace brindle {

/// The game's OpenAL mixer on a device that renders only when asked, into stereo floats: the same mix as a
/// speaker gets, in step with a headless run. It renders without a limiter on the output, as a browser does.
class LoopbackSpeaker {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    /// Throws `std::runtime_error` when OpenAL cannot render on request.
    explicit LoopbackSpeaker(ClipDecoding decoding = {});

    OpenAlDevice& Device() { return _device; }
    /// Fills the frames, each a left and a right sample, with what plays next.
    void Render(std::span<float> frames);

private:
    using Renderer = void (*)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);

    OpenAlDevice _device;
    Renderer _render;
};

}  // namespace brindle

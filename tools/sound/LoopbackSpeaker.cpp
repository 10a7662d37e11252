#include "tools/sound/LoopbackSpeaker.hpp"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <AL/alext.h>

namespace brindle {
namespace {

ALCdevice* OpenLoopback() {
    // Rendering on request needs no driver. Left to choose, OpenAL would first load every one it knows, the
    // sound servers' clients among them, which leave memory behind where no such server runs.
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("OpenAL cannot render on request here");
    auto* open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    return open(nullptr);
}

constexpr std::array<ALCint, 11> kAttributes{ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             LoopbackSpeaker::kRate,
                                             ALC_OUTPUT_LIMITER_SOFT,
                                             ALC_FALSE,
                                             ALC_HRTF_SOFT,
                                             ALC_FALSE,
                                             0};

}  // namespace

LoopbackSpeaker::LoopbackSpeaker(ClipDecoding decoding)
    : _device(OpenLoopback(), kAttributes.data(), std::move(decoding)),
      _render(reinterpret_cast<Renderer>(alcGetProcAddress(_device.Device(), "alcRenderSamplesSOFT"))) {
    if (!_render || !_device.Device())
        throw std::runtime_error("OpenAL did not open a device that renders on request");
}

void LoopbackSpeaker::Render(std::span<float> frames) {
    _render(_device.Device(), frames.data(), static_cast<ALCsizei>(frames.size() / kChannels));
}

}  // namespace brindle

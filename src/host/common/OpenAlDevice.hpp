#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioDevice.hpp"

namespace brindle {

/// Plays sound through OpenAL on a fixed set of voices, decoding each clip when it is first heard. On a
/// machine without a sound device it has no voices, and the game plays silently.
class OpenAlDevice final : public AudioDevice {
public:
    /// The system's own output.
    OpenAlDevice();
    /// Plays into a device that was opened elsewhere, such as one that renders on request, and closes it.
    OpenAlDevice(ALCdevice* device, const ALCint* attributes);
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    VoiceId Play(const AudioClip& clip, const Playback& playback) override;
    void Adjust(VoiceId id, const Playback& playback) override;
    void Stop(VoiceId id) override;
    bool IsPlaying(VoiceId id) const override;
    void SetSuspended(bool suspended) override;

    ALCdevice* Device() const { return _device; }

private:
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        VoiceId id = VoiceId::None;
        bool loop = false;
    };

    ALuint BufferOf(const AudioClip& clip);
    Voice* ChooseVoice(ALuint buffer);
    Voice* Find(VoiceId id);

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::vector<Voice> _voices;
    std::map<std::string, ALuint, std::less<>> _buffers;
    std::uint32_t _playCount = 0;
};

}  // namespace brindle

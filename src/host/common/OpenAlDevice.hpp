#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/MixLevel.hpp"

namespace brindle {

/// Plays sound through OpenAL on a fixed set of voices, decoding each clip when it is first heard. It holds
/// the sum of its voices under a ceiling, turning all of them down together when many sound at once, and
/// starts a clip only once in the same moment. On a machine without a sound device it has no voices, and the
/// game plays silently.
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
    void Mix(float seconds) override;

    ALCdevice* Device() const { return _device; }

private:
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        VoiceId id = VoiceId::None;
        Playback playback;
        float gain = -1;  ///< What OpenAL was last given.
    };
    struct Decoded {
        ALuint buffer = 0;
        SoundShape shape;
    };

    /// The clip's samples in a new buffer, or no buffer.
    static Decoded Decode(const AudioClip& clip);
    const Decoded& DecodedOf(const AudioClip& clip);
    /// Null when the clip has only just started on another voice.
    Voice* ChooseVoice(ALuint buffer);
    Voice* Find(VoiceId id);
    /// What sounds now, with the voice that is about to start counted in.
    std::vector<SoundingVoice> Sounding(const Voice* starting = nullptr) const;
    /// Turns every voice down at once if what sounds, and is about to, needs it; `Mix` turns them back up.
    void Balance(const Voice* starting = nullptr);
    void ApplyGain();

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::vector<Voice> _voices;
    std::map<std::string, Decoded, std::less<>> _decoded;
    std::map<ALuint, const SoundShape*> _shapes;
    std::uint32_t _playCount = 0;
    MixLevel _level;
    /// What every voice's volume is multiplied by.
    float _gain = 1;
};

}  // namespace brindle

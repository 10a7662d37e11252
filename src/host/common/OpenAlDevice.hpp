#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/MixLevel.hpp"
#include "host/common/ClipStream.hpp"

namespace brindle {

/// How a device turns a clip's bytes into samples.
struct ClipDecoding {
    std::function<std::unique_ptr<ClipStream>(std::string_view bytes)> open = OpenVorbis;
    /// The most samples that one frame decodes, so that no frame is long; 0 decodes a clip whole when it is
    /// first played. A clip asked for before it is ready starts once it is: a loop however long that takes,
    /// any other sound only if it would not be heard too late.
    std::size_t samplesPerFrame = 0;
};

/// Plays sound through OpenAL on a fixed set of voices, decoding each clip when it is first heard. It holds
/// the sum of its voices under a ceiling, turning all of them down together when many sound at once, and
/// starts a clip only once in the same moment. On a machine without a sound device it has no voices, and the
/// game plays silently.
class OpenAlDevice final : public AudioDevice {
public:
    /// The system's own output.
    OpenAlDevice();
    /// The system's own output, with clips decoded so.
    explicit OpenAlDevice(ClipDecoding decoding);
    /// Plays into a device that was opened elsewhere, such as one that renders on request, and closes it.
    OpenAlDevice(ALCdevice* device, const ALCint* attributes, ClipDecoding decoding = {});
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    VoiceId Play(const AudioClip& clip, const Playback& playback) override;
    void Adjust(VoiceId id, const Playback& playback) override;
    void Stop(VoiceId id) override;
    bool IsPlaying(VoiceId id) const override;
    void SetSuspended(bool suspended) override;
    void Mix(float seconds) override;
    /// Starts decoding the clip, so that its first play need not wait for it.
    void Prepare(const AudioClip& clip);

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
        std::string name;
        ALuint buffer = 0;
        SoundShape shape;
        /// While the clip is still being decoded, with what has come of it.
        std::unique_ptr<ClipStream> stream;
        std::vector<short> samples;
    };
    /// A sound asked for before its clip was ready.
    struct Waiting {
        Decoded* clip = nullptr;
        VoiceId id = VoiceId::None;
        Playback playback;
        float seconds = 0;  ///< How long it has waited.
    };

    Decoded& DecodedOf(const AudioClip& clip);
    /// Reads at most that many more of the clip's samples; once it has them all, the clip is ready to play.
    void Decode(Decoded& decoded, std::size_t most);
    /// A frame's share of the decoding, after which the sounds whose clips are ready start.
    void DecodeSome(float seconds);
    VoiceId Start(ALuint buffer, const Playback& playback, VoiceId id);
    /// Null when the clip has only just started on another voice.
    Voice* ChooseVoice(ALuint buffer);
    Voice* Find(VoiceId id);
    /// What sounds now, with the voice that is about to start counted in.
    std::vector<SoundingVoice> Sounding(const Voice* starting = nullptr) const;
    /// Turns every voice down at once if what sounds, and is about to, needs it; `Mix` turns them back up.
    void Balance(const Voice* starting = nullptr);
    void ApplyGain();

    ClipDecoding _decoding;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::vector<Voice> _voices;
    std::map<std::string, Decoded, std::less<>> _decoded;
    std::vector<Waiting> _waiting;
    std::map<ALuint, const SoundShape*> _shapes;
    std::uint32_t _playCount = 0;
    MixLevel _level;
    /// What every voice's volume is multiplied by.
    float _gain = 1;
};

}  // namespace brindle

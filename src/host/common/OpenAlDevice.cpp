#include "host/common/OpenAlDevice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/Log.hpp"

namespace brindle {
namespace {

constexpr std::size_t kVoiceCount = 24;
// A volley of one sound adds up to distortion, and no ear counts beyond a few.
constexpr int kMostVoicesPerClip = 3;
// Two starts of one clip closer than this would sound as one, twice as loud.
constexpr float kSameMomentSeconds = 0.05F;
// The sounds are baked a quarter as loud as they are heard, so that one that the game plays at a tenth of
// full volume can still be as loud as the others (docs/sound.md).
constexpr float kMasterGain = 4;
// A sound at the listener reaches each of two speakers at this share of its gain, in OpenAL and in a browser.
constexpr float kCentre = 0.7071F;
// What reaches a speaker: peaks a little under full scale, since the speaker's own converter overshoots
// between samples; a moment, over 400 ms, at most five LU above the mix's -18 LUFS, and a busy stretch near
// it. A meter's loudness is -0.691 dB + 10 log10 of the mean square summed over both speakers.
constexpr float kSpeakerPeak = 0.75F;
constexpr float kMomentLoudness = -13;
constexpr float kRecentLoudness = -16;
// When the crowd thins, the gain comes back up this fast, so that the music does not leap up after each shot.
constexpr float kReleaseDecibelsPerSecond = 20;

/// The speakers' ceiling, in the units of the voices: a clip's samples times its gain.
MixCeiling VoiceCeiling() {
    const float toSpeaker = kMasterGain * kCentre;
    const auto power = [&](float loudness) {
        return std::pow(10.0F, (loudness + 0.691F) / 10) / (2 * toSpeaker * toSpeaker);
    };
    return {
        .peak = kSpeakerPeak / toSpeaker, .moment = power(kMomentLoudness), .recent = power(kRecentLoudness)};
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float SecondsIn(ALuint source) {
    ALfloat seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace

OpenAlDevice::OpenAlDevice() : OpenAlDevice(alcOpenDevice(nullptr), nullptr) {}

OpenAlDevice::OpenAlDevice(ALCdevice* device, const ALCint* attributes)
    : _device(device), _level(VoiceCeiling()) {
    if (_device) _context = alcCreateContext(_device, attributes);
    if (!_context) {
        Log::Info("No sound device: playing silently");
        return;
    }
    alcMakeContextCurrent(_context);
    alListenerf(AL_GAIN, kMasterGain);
    _voices.resize(kVoiceCount);
    for (Voice& voice : _voices) alGenSources(1, &voice.source);
}

OpenAlDevice::~OpenAlDevice() {
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
    for (const auto& [name, decoded] : _decoded) alDeleteBuffers(1, &decoded.buffer);
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

VoiceId OpenAlDevice::Play(const AudioClip& clip, const Playback& playback) {
    const ALuint buffer = _context ? DecodedOf(clip).buffer : 0;
    Voice* voice = buffer != 0 ? ChooseVoice(buffer) : nullptr;
    if (!voice) return VoiceId::None;

    voice->id = VoiceId{++_playCount};
    voice->buffer = buffer;
    voice->playback = playback;
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice->source, AL_PITCH, playback.pitch);
    alSourcei(voice->source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    Balance(voice);
    alSourcePlay(voice->source);
    return voice->id;
}

void OpenAlDevice::Adjust(VoiceId id, const Playback& playback) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->playback = playback;
    alSourcef(voice->source, AL_PITCH, playback.pitch);
    alSourcei(voice->source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    Balance();
}

void OpenAlDevice::Stop(VoiceId id) {
    if (const Voice* voice = Find(id)) alSourceStop(voice->source);
}

bool OpenAlDevice::IsPlaying(VoiceId id) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [id](const Voice& voice) { return voice.id == id && IsSounding(voice.source); });
}

void OpenAlDevice::SetSuspended(bool suspended) {
    if (!_context) return;
    // An extension, but one that both the desktop's OpenAL and the browser's have.
    void* call = alcGetProcAddress(_device, suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    if (call) reinterpret_cast<void (*)(ALCdevice*)>(call)(_device);
}

OpenAlDevice::Decoded OpenAlDevice::Decode(const AudioClip& clip) {
    int channels = 0;
    int rate = 0;
    short* samples = nullptr;
    const int count =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(clip.vorbis.data()),
                                 static_cast<int>(clip.vorbis.size()), &channels, &rate, &samples);
    Decoded decoded;
    if (count > 0 && channels == 1) {
        alGenBuffers(1, &decoded.buffer);
        alBufferData(decoded.buffer, AL_FORMAT_MONO16, samples, count * static_cast<int>(sizeof(short)),
                     rate);
        decoded.shape = SoundShape({samples, static_cast<std::size_t>(count)}, rate);
    } else {
        Log::Error("The sound \"{}\" is not mono Vorbis", clip.name);
    }
    std::free(samples);
    return decoded;
}

const OpenAlDevice::Decoded& OpenAlDevice::DecodedOf(const AudioClip& clip) {
    const auto [entry, isNew] = _decoded.try_emplace(clip.name);
    if (isNew) {
        entry->second = Decode(clip);
        if (entry->second.buffer != 0) _shapes[entry->second.buffer] = &entry->second.shape;
    }
    return entry->second;
}

OpenAlDevice::Voice* OpenAlDevice::ChooseVoice(ALuint buffer) {
    Voice* idle = nullptr;
    Voice* oldest = nullptr;
    Voice* oldestAlike = nullptr;
    int alike = 0;
    for (Voice& voice : _voices) {
        if (!IsSounding(voice.source)) {
            idle = &voice;
        } else if (!voice.playback.loop) {
            if (!oldest || voice.id < oldest->id) oldest = &voice;
            if (voice.buffer != buffer) continue;
            if (SecondsIn(voice.source) < kSameMomentSeconds) return nullptr;
            ++alike;
            if (!oldestAlike || voice.id < oldestAlike->id) oldestAlike = &voice;
        }
    }
    if (alike >= kMostVoicesPerClip) return oldestAlike;
    return idle ? idle : oldest;
}

void OpenAlDevice::Mix(float seconds) {
    const std::vector<SoundingVoice> sounding = Sounding();
    _level.Advance(sounding, seconds);
    const float release = std::pow(10.0F, kReleaseDecibelsPerSecond * seconds / 20);
    _gain = std::min(_level.Gain(sounding), _gain * release);
    ApplyGain();
}

std::vector<SoundingVoice> OpenAlDevice::Sounding(const Voice* starting) const {
    std::vector<SoundingVoice> sounding;
    for (const Voice& voice : _voices) {
        const bool isStarting = &voice == starting;
        if (!isStarting && !IsSounding(voice.source)) continue;
        sounding.push_back({_shapes.at(voice.buffer), isStarting ? 0 : SecondsIn(voice.source),
                            voice.playback.volume, voice.playback.pitch, voice.playback.loop});
    }
    return sounding;
}

void OpenAlDevice::Balance(const Voice* starting) {
    _gain = std::min(_gain, _level.Gain(Sounding(starting)));
    ApplyGain();
}

void OpenAlDevice::ApplyGain() {
    for (Voice& voice : _voices) {
        const float gain = voice.playback.volume * _gain;
        if (gain == voice.gain) continue;
        voice.gain = gain;
        alSourcef(voice.source, AL_GAIN, gain);
    }
}

OpenAlDevice::Voice* OpenAlDevice::Find(VoiceId id) {
    const auto found =
        std::find_if(_voices.begin(), _voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found != _voices.end() ? &*found : nullptr;
}

}  // namespace brindle
